// The cyclopedia's world map item in a window with the root-context services the client sets:
// settings-backed properties over a real session, caption fading and reuse, clicks on captions,
// the pulsing highlight, the failures it survives, and its pixels under the software scene graph
// and (a second ctest entry) OpenGL.
#include "gamewindow/cyclopediamap/areacaptioncontroller.h"
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"

#include "config/rendererchoice.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimapmanager.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "qmlcomponents/registerqmltypes.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "shared/highlightpulse.h"
#include "sprites/resourcespritesmanager.h"
#include "sprites/sprite.h"
#include "sprites/spriteresolver.h"

#include "gamesessiondouble.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/scenegrab.h"
#include "main/testwaits.h"
#include "maprenderworld.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"
#include "wiredsession.h"

#include <QDir>
#include <QQmlAbstractUrlInterceptor>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace minimaprendereritem_test {

using marok::qmlcomponents::TMinimapRendererQuickItem;
using marok::worldmap::TWorldMapCoordinate;
namespace rd = marok::renderer;

// Puts one map item, created from QML, into a window beside a wired session and checks what it
// draws, stores and signals. The fixture prepares static map data, session, window and textures;
// createItem then makes the item, setGameSession connects it and look places the camera. Changes
// become visible when nextFrame lets the window render, so the tests read command groups, caption
// controllers or grabbed pixels after that call. Caption items arrive later still and have a wait
// of their own. The scene graph back-end is chosen once from an environment variable.
constexpr int MAP_ITEM_WIDTH = 640;
// createItem repeats 640 and 480 as literals in its QML, so a new size has to be entered there
// too.
constexpr int MAP_ITEM_HEIGHT = 480;

// This is read anew at each call: for the back-end, for the way a grab is taken and for a
// screenshot's name. The variable must therefore keep its value during the whole run; unset or
// anything other than "gl" means software.
bool openGlRequested()
{
    return qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
}

// Sends the caption template to a document that does not compile.
class TBrokenCaptionInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    // Only the file name is compared, so the template is caught whatever path it is requested
    // from. Every other url passes unchanged, which lets the rest of the QML load as usual.
    QUrl intercept(const QUrl& url, DataType) override
    {
        if (url.fileName() == QStringLiteral("AreaCaptionTemplate.qml"))
            return QUrl(QStringLiteral("qrc:/no/such/AreaCaptionTemplate.qml"));
        return url;
    }
};

// The map's own images as the sprite system gives them; every map image is a plain grey picture
// in the size of its fields (256 x 256 for a tile, 32 x 32 for a sub-area's mask), so that no
// sprite stays missing (a missing one makes the map paint again and again).
class TPlainMapImageResolver : public marok::sprites::TSpriteResolver
{
public:
    TPlainMapImageResolver()
        : TSpriteResolver(nullptr, nullptr)
        , m_pTile(plainPicture(256))
        , m_pMask(plainPicture(32))
    {
    }

    // Resource identifiers still go to the base class, so icons are not replaced by grey pictures.
    // Of the other kinds, effect wrappers get the 32-field mask and the remaining ones the
    // 256-field tile; both pictures are made once and shared between requests.
    std::shared_ptr<marok::sprites::TSprite> resolve(const marok::sprites::ISpriteIdentifier& identifier) override
    {
        if (identifier.getType() == marok::sprites::SPRITE_IDENTIFIER_TYPE_RESOURCE)
            return TSpriteResolver::resolve(identifier);
        return identifier.getType() == marok::sprites::SPRITE_IDENTIFIER_TYPE_EFFECT_WRAPPER ? m_pMask : m_pTile;
    }

private:
    // One texel per field.
    static std::shared_ptr<marok::sprites::TSprite> plainPicture(int fields)
    {
        QImage image(fields, fields, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(128, 128, 128));
        // A field has 32 subfields, so one texel per field is a scale of 1/32: the 256 texels of a
        // tile cover 8192 subfields, the 32 of a mask 1024.
        return std::make_shared<marok::sprites::TSingleSprite>(image, 1.0 / 32);
    }

    std::shared_ptr<marok::sprites::TSprite> m_pTile;
    std::shared_ptr<marok::sprites::TSprite> m_pMask;
};

// Owns what the item works with. Members are built from top to bottom and several initialisers use
// earlier ones (the services for the session, the markers for the static data, the static data for
// the manager), so their order matters.
class MinimapRendererItemTest : public ::testing::Test
{
protected:
    // GoogleTest calls this once per suite, and CaptionFadeTest inherits it, so a full run comes
    // here twice; the flag turns the second call into a no-op.
    static void SetUpTestSuite()
    {
        // Once per program: the scene graph keeps the first back-end it starts with.
        static bool registered = false;
        if (registered)
            return;
        registered = true;
        const bool gl = openGlRequested();
        // Qt wants the back-end set before the first window is constructed. This runs before any
        // fixture object, and so before m_window, exists. The client's own renderer choice follows
        // from the same flag, so the two agree.
        QQuickWindow::setSceneGraphBackend(gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
        marok::config::setActiveRenderer(gl ? marok::config::EQtRenderer::OpenGL
                                            : marok::config::EQtRenderer::Software);
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
    }

    // The item is not made here, so that a test can first install a url interceptor or a message
    // capture, or decide to leave out the managers.
    MinimapRendererItemTest()
    {
        m_pStatic->setMapAssetData(marok::test::maprender::mapRenderWorldAsset());
        marok::test::maprender::resolveMapRenderMasks(*m_pStatic);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        // The session's map storage and the manager below share this one static data object, so
        // both see the same areas and markers.
        m_pSession->getCyclopediaMapStorage()->setCyclopediaMapStaticDataStorage(m_pStatic);
        m_window.resize(MAP_ITEM_WIDTH, MAP_ITEM_HEIGHT);
        m_pTextures = std::make_unique<rd::TSpriteTextureProvider>(&m_window,
                                                                   std::make_shared<TPlainMapImageResolver>());
    }

    ~MinimapRendererItemTest() override
    {
        // The item hangs in the window's content tree and lives in the engine's context, so it
        // goes while both still exist. A test may have released it already; resetting an empty
        // pointer does nothing.
        m_pItem.reset();
        m_window.close();
    }

    // The item as the map tab makes it, with the client's root-context services unless a test
    // leaves one out.
    void createItem(bool withManagers = true)
    {
        // The context is filled before the component is created, so the services are there from
        // the item's first moment. The texture provider is set in either case; the flag leaves out
        // only the two managers.
        QQmlContext* pContext = m_engine.rootContext();
        pContext->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        if (withManagers) {
            pContext->setContextProperty(QStringLiteral("MinimapManager"), m_pManager.get());
            pContext->setContextProperty(QStringLiteral("ResourceSpritesManager"), &m_sprites);
        }
        QQmlComponent component(&m_engine);
        // The source is given inline, so nothing is loaded from the url, which only serves as the
        // base for relative references and as the name in error messages.
        component.setData("import com.brantel.qmlcomponents 1.0\nMinimapRenderer { width: 640; height: 480 }\n",
                          QUrl(QStringLiteral("qrc:/minimaprendererprobe.qml")));
        // When the QML does not compile, create returns null, the cast passes that on and the
        // assertion prints the component's error.
        m_pItem.reset(qobject_cast<TMinimapRendererQuickItem*>(component.create()));
        ASSERT_NE(m_pItem, nullptr) << component.errorString().toStdString();
        // This sets the visual parent only; m_pItem stays the owner.
        m_pItem->setParentItem(m_window.contentItem());
        m_window.show();
        // A window that is not exposed renders nothing, and nextFrame would then run into its time
        // limit.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage& settings()
    {
        return *m_pSession->getCharacterConfigurationManager()->getCyclopediaMapCharacterConfigurationStorage();
    }

    std::shared_ptr<marok::minimap::TMinimapRenderInfoStorage> renderInfo() const
    {
        return m_pItem->getRenderInfoStorage();
    }

    // Shows floor 7 from the field on, at the scale.
    void look(const TWorldMapCoordinate& topLeft, float scale)
    {
        // Fields become subfields by a factor of 32, so field 90 is subfield 2880. At scale 1 a
        // field is 32 pixels wide and the view holds 20 x 15 fields; at 0.0625 it is 2 pixels wide
        // and the view holds 320 x 240.
        const auto pCamera = renderInfo()->getCamera();
        pCamera->setScaleFactor(scale);
        pCamera->setTopLeftSubfieldCoordinate(
            marok::worldmap::TWorldMapSubfieldCoordinate(topLeft.x * 32, topLeft.y * 32, topLeft.z));
    }

    // Waits for the next frame; a dirty item rebuilds its tree and captions before it.
    void nextFrame()
    {
        // The swap comes after the frame was prepared and rendered, so the item's tree and caption
        // controllers can be read on return. The window's update asks for a frame even when the
        // item has nothing new, so this also works for checking that nothing changed.
        QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
        m_window.update();
        ASSERT_TRUE(swapped.wait(marok::test::waitLimitMilliseconds()));
    }

    // Waits until every caption item is incubated.
    void waitForCaptionItems()
    {
        // A controller exists before its QML item, and item() is null until then. The controllers
        // are fetched again at each poll; with no captions the wait succeeds at once.
        EXPECT_TRUE(QTest::qWaitFor(
            [this] {
                for (const auto& [id, pController] : m_pItem->getAreaCaptionControllers())
                    if (pController->item() == nullptr)
                        return false;
                return true;
            },
            marok::test::waitLimitMilliseconds()));
    }

    QImage grab() { return marok::test::grabSceneImage(m_window, *m_pItem, openGlRequested()); }

    // The casts are unchecked and rely on the root and the chosen group being commands with
    // children. The tests use group 1 for the camera's content, whose child 1 is the highlight,
    // and group 3 for the icons. The reference points into the item's present tree, so fetch it
    // again after a rebuild.
    const rd::TScenegraphDrawCommandWithChilds& rootGroupAt(std::size_t index)
    {
        const auto& root = static_cast<const rd::TScenegraphDrawCommandWithChilds&>(
            *m_pItem->getScenegraphDrawCommands());
        return static_cast<const rd::TScenegraphDrawCommandWithChilds&>(*root.getChildren().at(index));
    }

    marok::test::TGameSessionServices m_services;
    std::shared_ptr<marok::test::TWiredSession> m_pSession = std::make_shared<marok::test::TWiredSession>(
        m_services, marok::test::TWiredSessionOptions{true, false});
    // Tests place markers here directly. The static storage holds the same object, and the item is
    // given the manager built on that storage.
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers =
        std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStatic =
        std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
    std::shared_ptr<marok::minimap::TMinimapManager> m_pManager = std::make_shared<marok::minimap::TMinimapManager>(
        m_pStatic);
    // The item gets this manager through the root context and the pixel test takes its expected
    // icon from it, so both sides use the same picture.
    marok::sprites::TResourceSpritesManager m_sprites;
    QQuickWindow m_window;
    std::unique_ptr<rd::TSpriteTextureProvider> m_pTextures;
    QQmlEngine m_engine;
    std::unique_ptr<TMinimapRendererQuickItem> m_pItem;
};

// One camera scale and the opacities expected there for area 1 and sub-area 11.
struct TFadeCase
{
    // This becomes part of the test's name, so it must be unique and consist of letters, digits or
    // underscores.
    std::string name;
    float scale;
    // -1: no caption.
    float areaOpacity;
    float subAreaOpacity;
};

class CaptionFadeTest
    : public MinimapRendererItemTest
    , public ::testing::WithParamInterface<TFadeCase>
{
};

TEST_P(CaptionFadeTest, AreaCaptionsGiveWayToSubAreaCaptionsBetweenOneThirtySecondAndOneSixteenth)
{
    createItem();
    m_pItem->setGameSession(m_pSession);
    look(TWorldMapCoordinate(0, 0, 7), GetParam().scale);
    nextFrame();
    const auto captions = m_pItem->getAreaCaptionControllers();
    const auto opacityOf = [&captions](std::uint16_t id) {
        const auto found = captions.find(id);
        // A fully faded caption is expected to have no controller at all, not one with opacity 0,
        // so absence gets a value that no opacity can have.
        return found == captions.end() ? -1.0f : found->second->getOpacity();
    };
    EXPECT_FLOAT_EQ(opacityOf(1), GetParam().areaOpacity);
    EXPECT_FLOAT_EQ(opacityOf(11), GetParam().subAreaOpacity);
    // The controller's opacity is known after the frame, the item's only once it is incubated,
    // hence the wait between the two checks.
    waitForCaptionItems();
    for (const auto& [id, pController] : captions)
        EXPECT_FLOAT_EQ(float(pController->item()->opacity()), pController->getOpacity()) << id;
}

// The fade runs from 1/32 to 1/16. Halfway is 0.046875: (0.046875 - 0.03125) / 0.03125 = 0.5, so
// both kinds of caption show at half opacity. At each end one kind is fully opaque and the other
// is gone.
INSTANTIATE_TEST_SUITE_P(Scales, CaptionFadeTest,
                         ::testing::Values(TFadeCase{"OneThirtySecond", 0.03125f, 1.0f, -1.0f},
                                           TFadeCase{"Halfway", 0.046875f, 0.5f, 0.5f},
                                           TFadeCase{"OneSixteenth", 0.0625f, -1.0f, 1.0f}),
                         [](const auto& info) { return info.param.name; });

TEST_F(MinimapRendererItemTest, AnAreaAndASubAreaOfOneNumberShareTheirCaption)
{
    createItem();
    m_pItem->setGameSession(m_pSession);
    // Halfway both kinds show: the area 21 ("Cape") and the sub-area 21 ("Pasture").
    look(TWorldMapCoordinate(0, 0, 7), 0.046875f);
    nextFrame();
    // An area and a sub-area with the same number give two records but one controller. The set
    // drops the repeated number, so its size is the number of controllers to expect.
    std::set<std::uint16_t> ids;
    for (const auto& record : renderInfo()->getAreaCaptionRenderInfos())
        ids.insert(marok::qmlcomponents::areaCaptionInformationOf(record).areaId);
    const auto captions = m_pItem->getAreaCaptionControllers();
    EXPECT_EQ(captions.size(), ids.size());
    ASSERT_EQ(captions.count(21), 1u);
    const QString caption = captions.at(21)->getCaption();
    // Which of the two names wins is left open; either one passes.
    EXPECT_TRUE(caption == QStringLiteral("Cape") || caption == QStringLiteral("Pasture")) << caption.toStdString();
}

TEST_F(MinimapRendererItemTest, SwitchingCaptionsOffTakesEffectAtTheNextRebuild)
{
    createItem();
    m_pItem->setGameSession(m_pSession);
    look(TWorldMapCoordinate(0, 0, 7), 0.0625f);
    nextFrame();
    nextFrame();
    ASSERT_FALSE(m_pItem->getAreaCaptionControllers().empty());
    // The switch alone does not rebuild the captions, so the following frame still has them.
    // Moving the camera by one field causes the rebuild that drops them.
    m_pItem->setShowAreaCaptions(false);
    nextFrame();
    EXPECT_FALSE(m_pItem->getAreaCaptionControllers().empty());
    look(TWorldMapCoordinate(1, 0, 7), 0.0625f);
    nextFrame();
    EXPECT_TRUE(m_pItem->getAreaCaptionControllers().empty());
}

TEST_F(MinimapRendererItemTest, AClickOnACaptionNamesItsArea)
{
    createItem();
    m_pItem->setGameSession(m_pSession);
    // At this scale the view reaches from field 80 to 399 across and 319 down, and sub-area
    // captions are fully opaque.
    look(TWorldMapCoordinate(80, 80, 7), 0.0625f);
    nextFrame();
    waitForCaptionItems();
    const auto captions = m_pItem->getAreaCaptionControllers();
    ASSERT_EQ(captions.count(11), 1u);
    QQuickItem* pLabel = captions.at(11)->item()->findChild<QQuickItem*>(QStringLiteral("areaCaptionLabel"));
    ASSERT_NE(pLabel, nullptr);
    // One more frame after incubation lets the label get its final place and size before its
    // centre is computed.
    nextFrame();
    const QPointF centre = pLabel->mapToScene(QPointF(pLabel->width() / 2, pLabel->height() / 2));
    QSignalSpy clicked(m_pItem.get(), &TMinimapRendererQuickItem::areaClicked);
    QTest::mouseClick(&m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    ASSERT_EQ(clicked.count(), 1);
    // The number alone would not do, since areas and sub-areas may share one; isArea being false
    // tells that the sub-area was hit.
    const auto area = clicked.at(0).at(0).value<marok::cyclopedia::TAreaData>();
    EXPECT_FALSE(area.isArea);
    EXPECT_EQ(area.areaId, 11);
    const QImage shot = grab();
    // Saving an image creates no directories, so the folder has to exist first.
    QDir().mkpath(marok::test::buildPath(QStringLiteral("tests/screenshots/cyclopediamap")));
    shot.save(marok::test::buildPath(QStringLiteral("tests/screenshots/cyclopediamap/captions.png")));
}

TEST_F(MinimapRendererItemTest, SettingsBackedPropertiesWriteTheCharacterSettings)
{
    createItem();
    // Without a session they read as off and ignore writes.
    m_pItem->setLevelSeparator(50);
    m_pItem->setShowNPCMarkers(true);
    EXPECT_EQ(m_pItem->getLevelSeparator(), 0);
    EXPECT_FALSE(m_pItem->getShowNPCMarkers());
    EXPECT_EQ(m_pItem->getMinimapMarkersFilter(), QList<bool>(QVector<bool>(20, false).toList()));

    m_pItem->setGameSession(m_pSession);
    m_pItem->setLevelSeparator(50);
    // The property counts in percent and the setting in fractions: 50 is stored as 0.5 and read
    // back as 50.
    EXPECT_FLOAT_EQ(settings().getShadingValue(), 0.5f);
    EXPECT_EQ(m_pItem->getLevelSeparator(), 50);

    // The five flags cover only the markers 0 to 4: 0 and 2 are switched on and 1 is switched off.
    // Marker 7 lies beyond the list and keeps its state, so {7, 1} becomes {0, 2, 7}.
    settings().setSelectedMarkers({7, 1});
    m_pItem->setMinimapMarkersFilter({true, false, true, false, false});
    EXPECT_EQ(settings().getSelectedMarkers(), (QSet<qint32>{0, 2, 7}));
    const QList<bool> filter = m_pItem->getMinimapMarkersFilter();
    ASSERT_EQ(filter.size(), 20);
    EXPECT_TRUE(filter.at(0) && filter.at(2) && filter.at(7));
    EXPECT_FALSE(filter.at(1));
    // The storage follows the settings.
    EXPECT_EQ(renderInfo()->getMinimapMarkersFilter(), filter);

    // One write has to reach both the character's settings and the item's render storage.
    m_pItem->setShowPassages(true);
    EXPECT_TRUE(settings().showPassageMarker());
    EXPECT_TRUE(renderInfo()->showPassages);
}

TEST_F(MinimapRendererItemTest, EqualWritesAndRefusedTileTypesAnnounceNothing)
{
    createItem();
    m_pItem->setGameSession(m_pSession);
    QSignalSpy changed(m_pItem.get(), &TMinimapRendererQuickItem::propertyChanged);
    QSignalSpy settingsChanged(&settings(),
                               &marok::config::ICharacterConfigurationBase::configurationChangedFromUserInput);
    // These writes repeat the values the item already has, so neither spy may count anything.
    m_pItem->setTileType(TMinimapRendererQuickItem::Satellite);
    m_pItem->setShowZones(false);
    m_pItem->setShowExploreOverlay(false);
    m_pItem->setShowAreaCaptions(true);
    m_pItem->setShowNPCMarkers(false);
    m_pItem->setLevelSeparator(0);
    {
        marok::test::TMessageCapture capture;
        // The value after the last tile type is refused with one warning, and the type stays
        // Satellite.
        m_pItem->setTileType(TMinimapRendererQuickItem::_EMinimapTileType_AfterLast);
        EXPECT_EQ(capture.warnings().size(), 1);
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(settingsChanged.count(), 0);
    EXPECT_EQ(m_pItem->getTileType(), TMinimapRendererQuickItem::Satellite);
    // A real change is announced once, which also shows that the spy was listening during the
    // silent writes.
    m_pItem->setTileType(TMinimapRendererQuickItem::LocalMinimap);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(MinimapRendererItemTest, ARaidAppearsAtTheNextRebuildAndAHighlightPulsesUntilCleared)
{
    createItem();
    m_pItem->setGameSession(m_pSession);
    look(TWorldMapCoordinate(90, 90, 7), 1.0f);
    nextFrame();
    // Other icons may already be in view, so the raid is checked as a difference of one.
    const std::size_t iconsBefore = rootGroupAt(3).getChildren().size();
    marok::protobuf::protocol::GameserverMessageCyclopediaMapData raid;
    auto* pPosition = raid.mutable_cyclopedia_map_data_raid()->mutable_position();
    pPosition->set_x(100);
    pPosition->set_y(100);
    pPosition->set_z(7);
    raid.mutable_cyclopedia_map_data_raid()->set_change(marok::protobuf::protocol::RAID_CHANGE_ADD);
    m_pSession->receive(raid);
    nextFrame();
    EXPECT_EQ(rootGroupAt(3).getChildren().size(), iconsBefore + 1);

    m_pItem->setShowZones(true);
    renderInfo()->setSelectedAreaIds({11});
    nextFrame();
    // Each frame's tree asks for the next, and each next frame moves the pulse, while the rest of
    // a tree that nothing else changed is kept.
    const auto* pTree = m_pItem->getScenegraphDrawCommands().get();
    // The pulse opacity is shared by the whole program, so its old value is put back after the
    // wait.
    const float pulseBefore = marok::shared::highlightPulseOpacity.load();
    marok::shared::highlightPulseOpacity.store(0.25f);
    // No update is requested here, so the three swaps come from the item asking for frames itself.
    QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
    EXPECT_TRUE(QTest::qWaitFor([&] { return swapped.count() >= 3; }, marok::test::waitLimitMilliseconds()));
    marok::shared::highlightPulseOpacity.store(pulseBefore);
    // The same address after those frames means that the tree was kept and not built again.
    EXPECT_EQ(m_pItem->getScenegraphDrawCommands().get(), pTree);
    const auto& pulse = static_cast<const marok::renderer::TOpacityScenegraphDrawCommand&>(
        *rootGroupAt(1).getChildren().at(1));
    // No events run between restoring the shared value and this check, so the command still holds
    // the 0.25 of the last frame.
    EXPECT_EQ(pulse.getOpacity(), 0.25f);

    renderInfo()->setSelectedAreaIds({});
    nextFrame();
    const auto& camera = rootGroupAt(1);
    // The highlight's place in the group remains, but it asks for no further frames, which ends
    // the pulsing.
    EXPECT_EQ(camera.getChildren().at(1)->needsRepaint(), 0);
}

TEST_F(MinimapRendererItemTest, WithoutTheManagersTheMapHasNoMarkersAndNoIcons)
{
    createItem(false);
    m_pItem->setGameSession(m_pSession);
    // The view covers the fields 90 to 109 across and 90 to 104 down, so marker and raid both lie
    // inside it and their position cannot be why the icon group is empty.
    m_pMarkers->setMarker({TWorldMapCoordinate(95, 95, 7), 0, QStringLiteral("Camp"), {}});
    m_pSession->getCyclopediaMapStorage()->addActiveRaid(TWorldMapCoordinate(100, 100, 7));
    look(TWorldMapCoordinate(90, 90, 7), 1.0f);
    nextFrame();
    EXPECT_TRUE(rootGroupAt(3).getChildren().empty());
    EXPECT_TRUE(m_pItem->getAreaCaptionControllers().empty());
}

TEST_F(MinimapRendererItemTest, ABrokenCaptionTemplateLeavesTheMapWithoutCaptions)
{
    TBrokenCaptionInterceptor interceptor;
    // The interceptor has to be in place before createItem, because the template is requested
    // while the item is being created.
    m_engine.setUrlInterceptor(&interceptor);
    marok::test::TMessageCapture capture;
    createItem();
    // The failure is reported once, at creation, before there is a session or a caption to show.
    EXPECT_EQ(capture.messages(QtCriticalMsg).size(), 1);
    m_pItem->setGameSession(m_pSession);
    look(TWorldMapCoordinate(0, 0, 7), 0.0625f);
    nextFrame();
    EXPECT_TRUE(m_pItem->getAreaCaptionControllers().empty());
    EXPECT_FALSE(rootGroupAt(1).getChildren().empty());
    // The interceptor is local while the engine belongs to the fixture, so the item is released
    // and the engine's pointer cleared before the interceptor goes out of scope.
    m_pItem.reset();
    m_engine.setUrlInterceptor(nullptr);
}

// Pixels: outside every tile the tile type's background, and a marker's square centred on its
// field's centre.
TEST_F(MinimapRendererItemTest, PixelsShowTheBackgroundAndAMarkerCentredOnItsField)
{
    createItem();
    m_pItem->setGameSession(m_pSession);
    settings().setSelectedMarkers({0});
    // The setting was changed directly, so the signal that follows a user's choice is sent by
    // hand.
    Q_EMIT settings().configurationChangedFromUserInput();
    // Field (310, 310, 7) lies beyond the world's tiles (0..255).
    m_pMarkers->setMarker({TWorldMapCoordinate(310, 310, 7), 0, QStringLiteral("Camp"), {}});
    look(TWorldMapCoordinate(300, 300, 7), 1.0f);
    nextFrame();
    // Only the top left part of the image, one icon in size, is compared with the screen.
    const QImage frame = m_sprites.getEntry(2).m_image.copy(0, 0, m_sprites.getEntry(2).m_iconSize.width(),
                                                            m_sprites.getEntry(2).m_iconSize.height());
    ASSERT_FALSE(frame.isNull());
    // The icon's texture is made on the first frame that meets it.
    QImage shot;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            nextFrame();
            shot = grab();
            // Field 310 is ten fields from the view's edge, so its centre is pixel 10 * 32 + 16 =
            // 336 in both directions. While that pixel still has the background colour, the icon
            // has not been drawn.
            return !shot.isNull() && shot.pixelColor(10 * 32 + 16, 10 * 32 + 16) != QColor(39, 76, 165);
        },
        marok::test::waitLimitMilliseconds()));
    QDir().mkpath(marok::test::buildPath(QStringLiteral("tests/screenshots/cyclopediamap")));
    shot.save(marok::test::buildPath(QStringLiteral("tests/screenshots/cyclopediamap/marker-%1.png"))
                  .arg(openGlRequested() ? QStringLiteral("gl") : QStringLiteral("software")));
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(39, 76, 165));
    // Pixel (637, 477) belongs to field (319, 314), which like the first corner lies beyond the
    // tiles.
    EXPECT_EQ(shot.pixelColor(MAP_ITEM_WIDTH - 3, MAP_ITEM_HEIGHT - 3), QColor(39, 76, 165));
    const QPoint corner = marok::sprites::rectCenteredAt(frame.size(), 10 * 32 + 16, 10 * 32 + 16).topLeft();
    int opaqueTexels = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const QColor texel = frame.pixelColor(x, y);
            // Texels that are not fully opaque mix with the background and would not match the
            // icon's own colour.
            if (texel.alpha() != 255)
                continue;
            ++opaqueTexels;
            EXPECT_EQ(shot.pixelColor(corner + QPoint(x, y)), texel) << x << "," << y;
        }
    }
    // Without this, an icon with no opaque texel would pass although nothing was compared.
    EXPECT_GT(opaqueTexels, 0);
}

}  // namespace minimaprendereritem_test
