// The game world on screen, through the real session, asset kit, texture provider and scene
// graph: a 480 x 352 "WorldMap" bound to a session fed with the map scenario of the world-map
// fixtures. Every marker square of a kit sprite that no later sprite covers shows the sprite's
// marker colour, and ground texels match the kit's sheet at field corners; blank before a
// session. With MAROK_TEST_SCENEGRAPH=gl the scene graph is OpenGL's (run under Xvfb), else the
// software back-end's.

#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"

#include "assets/staticdata.h"
#include "game/gameworldvolumestorage.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "renderer/worldmapcameraviewport.h"

#include "appearances/appearancesmanager.h"
#include "assets/assetloadingroad.h"
#include "assets/assetmanager.h"
#include "config/rendererchoice.h"
#include "creatures/creaturestorage.h"
#include "qmlcomponents/registerqmltypes.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "sprites/appearanceinstancespriteinfos.h"
#include "sprites/spriteresolver.h"
#include "worldmap/worldmapviewport.h"

#include "assetkitfiles.h"
#include "kitsession.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/scenegrab.h"
#include "main/testwaits.h"
#include "worldmapframereference.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;

// Draws a WorldMap item in a real window and compares the grabbed picture with colours read
// independently from the kit's manifest and sheets. Fed events, or a house's map area, become a
// sorted list of sprite records; the tests wait until the resolver has a result for each record,
// grab the scene, and look up where each marker and ground corner should be. The list's order is
// the drawing order, which decides what is hidden. Providers must be set on the item before a grab
// and the render volume brought up to date first, or the picture and the records would not match.
constexpr int MAP_WIDTH = 480;
// At 32 pixels a field, 480 x 352 holds 15 x 11 fields. The QML text in SetUp() repeats both
// numbers and must change along with them.
constexpr int MAP_HEIGHT = 352;
const QColor BACKGROUND(0, 0, 0);

// Only the exact value "gl" selects OpenGL; an unset variable or another value means software.
bool openGlRequested()
{
    return qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
}

// The kit's facts of one sprite id.
struct TKitSprite
{
    QColor marker;
    // Corner texels are compared for opaque sprites only, since a transparent corner would show
    // whatever lies beneath it.
    bool opaque = false;
    // The sprite's top-left corner and right edge texels in its sheet.
    QColor topLeft;
    QColor topRight;
};

class KitSprites
{
public:
    // An id is read from the manifest on first use and then kept. The returned reference stays
    // valid while more sprites are added, because std::map does not move its elements. The id must
    // be in the manifest, as the marker and rect entries are indexed unchecked.
    const TKitSprite& operator[](quint32 spriteId)
    {
        auto found = m_sprites.find(spriteId);
        if (found != m_sprites.end())
            return found->second;
        const QJsonObject entry =
            marok::test::assetkit::manifest().value("sprites").toObject().value(QString::number(spriteId)).toObject();
        TKitSprite sprite;
        const QJsonArray marker = entry.value("marker").toArray();
        sprite.marker = QColor(marker[0].toInt(), marker[1].toInt(), marker[2].toInt(), marker[3].toInt());
        sprite.opaque = entry.value("style").toString() == QStringLiteral("opaque");
        const QJsonArray rect = entry.value("rect").toArray();
        const QImage& sheet = sheetImage(entry.value("sheet").toString());
        sprite.topLeft = sheet.pixelColor(rect[0].toInt(), rect[1].toInt());
        // The last column is x + width - 1: a rect starting at x 64 with width 32 ends at 95.
        sprite.topRight = sheet.pixelColor(rect[0].toInt() + rect[2].toInt() - 1, rect[1].toInt());
        return m_sprites.emplace(spriteId, sprite).first->second;
    }

private:
    // Sheets are kept by file name, so sprites that share a sheet decode it once.
    const QImage& sheetImage(const QString& file)
    {
        auto found = m_sheets.find(file);
        if (found == m_sheets.end())
            found = m_sheets.emplace(file, QImage::fromData(marok::test::assetkit::readKitAsset("assets", file))).first;
        return found->second;
    }

    std::map<quint32, TKitSprite> m_sprites;
    std::map<QString, QImage> m_sheets;
};

// The sprite of a record as the kit draws it: its id and frame size.
const marok::sprites::TSpriteFromSpritesheetInfo* spriteOf(
    const TAppearanceInstanceSpriteDrawCommandInfoCompact& record)
{
    // Two kinds of sprite info carry a kit sprite; another kind gives null, which the pixel check
    // skips. The pointer is borrowed and is used only while the record is at hand.
    const auto* pInfo = record.m_pSpriteInfo.get();
    if (const auto* pPlain = dynamic_cast<const marok::appearances::TSpritesheetAppearanceInstanceSpriteInfo*>(pInfo))
        return pPlain->getSprite().get();
    if (const auto* pMasked = dynamic_cast<const marok::appearances::TMaskedAppearanceInstanceSpriteInfo*>(pInfo))
        return pMasked->getSprite().get();
    return nullptr;
}

class WorldMapPixels : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const bool gl = openGlRequested();
        // Qt wants the back-end chosen before the first QQuickWindow is created. The window is a
        // fixture member, built after this function, so the choice belongs here and not in
        // SetUp(). The renderer setting below must name the same back-end.
        QQuickWindow::setSceneGraphBackend(gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
        marok::config::setActiveRenderer(gl ? marok::config::EQtRenderer::OpenGL
                                            : marok::config::EQtRenderer::Software);
        QResource::registerResource(marok::test::graphicsResourcesFile());
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_kitSession.isLoaded());

        // The texture provider and frameImage() share this resolver, so waiting for a sprite here
        // also means the provider can get it when the scene is drawn.
        m_pResolver = std::make_shared<marok::sprites::TSpriteResolver>(m_pRoad->m_pSpritesheetManager, nullptr);
        m_window.resize(MAP_WIDTH, MAP_HEIGHT);
        m_window.setColor(BACKGROUND);
        m_pProvider = std::make_unique<marok::renderer::TSpriteTextureProvider>(&m_window, m_pResolver);
        // The context property must exist before create(), because QML looks the provider up by
        // this name.
        m_engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pProvider.get());
        QQmlComponent component(&m_engine);
        component.setData("import com.brantel.qmlcomponents 1.0\nWorldMap { width: 480; height: 352 }\n",
                          QUrl(QStringLiteral("qrc:/worldmapprobe.qml")));
        m_pItem.reset(qobject_cast<marok::worldmap::TWorldMapQuickItem*>(component.create()));
        ASSERT_NE(m_pItem, nullptr) << component.errorString().toStdString();
        // This sets only the visual parent, which does not own the item; m_pItem remains the one
        // owner and deletes it.
        m_pItem->setParentItem(m_window.contentItem());
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void TearDown() override
    {
        // The item is destroyed while its window, engine and texture provider still exist.
        m_pItem.reset();
        m_window.close();
    }

    // One frame of the session after the clock moved on, then every sprite of the frame
    // resolved (the sheets decode on the pool), then the window's picture.
    QImage frameImage(qint64 frameTime)
    {
        m_pSession->onPrepareNextFrameToRender(frameTime);
        // A sprite still being decoded resolves to null and would be missing from the picture, so
        // each record is polled while the event loop runs.
        for (const auto& record : *m_pSession->getWorldMapRenderProvider()->getSortedSpriteRecords())
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_pResolver->resolve(*record.m_pSpriteInfo) != nullptr; },
                                        marok::test::waitLimitMilliseconds()));
        m_pItem->update();
        return grab();
    }

    QImage grab()
    {
        // Two frames: the first may still meet textures that were asked for during it.
        for (int pass = 0; pass < 2; ++pass) {
            // update() only schedules a repaint; the wait below runs the event loop so that the
            // frame is actually drawn.
            m_pItem->update();
            QTest::qWait(50);
        }
        return marok::test::grabSceneImage(m_window, *m_pItem, openGlRequested());
    }

    void saveScreenshot(const QImage& image, const QString& name) const
    {
        // The back-end is part of the file name, so runs with OpenGL and with software keep
        // separate pictures.
        const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/mapwindow"));
        QDir().mkpath(directory);
        image.save(QStringLiteral("%1/%2-%3.png")
                       .arg(directory, name, openGlRequested() ? QStringLiteral("gl") : QStringLiteral("software")));
    }

    // The view pixel of world pixel 0 on the camera's floor.
    QPoint origin() const
    {
        // The top-left corner gets the 32 pixels per floor that the picture is shifted by, then
        // the sign is turned: x 1000 on floor 7 gives -1224, so a record at pixel 1224 lands at
        // view pixel 0.
        const auto topLeft = m_pSession->getWorldMapViewport()->getTopLeftSubfieldCoordinate();
        return QPoint(-(topLeft.x + 32 * topLeft.z), -(topLeft.y + 32 * topLeft.z));
    }

    // Checks the markers and ground corners of the current frame, each view pixel drawn as a
    // `scale` x `scale` square; returns how many markers and ground texels were checked.
    std::pair<int, int> expectKitPixels(const QImage& image, int scale)
    {
        return expectKitPixelsOf(image, scale, *m_pSession->getWorldMapRenderProvider()->getSortedSpriteRecords(),
                                 origin());
    }

    // The same for the records of any render provider, world pixel 0 at view pixel `at`.
    std::pair<int, int> expectKitPixelsOf(const QImage& image, int scale,
                                          const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& records,
                                          const QPoint& at)
    {
        std::vector<QRect> targets;
        for (const auto& record : records)
            targets.push_back(record.getTargetRect().translated(at));
        // Checks are made in unscaled view pixels, so a 480 x 352 picture at scale 2 has a view of
        // 240 x 176.
        const QRect view(0, 0, image.width() / scale, image.height() / scale);
        // A later record counts as covering with its whole target rectangle, even where its sprite
        // may be transparent. That can skip a visible square but does not expect a colour that a
        // later sprite has painted over.
        const auto coveredLater = [&](std::size_t index, const QRect& area) {
            for (std::size_t later = index + 1; later < targets.size(); ++later)
                if (targets[later].intersects(area))
                    return true;
            return false;
        };
        const auto expectTexel = [&](const QPoint& viewPixel, const QColor& colour, const char* what) {
            // The middle of the enlarged square is sampled: at scale 2 view pixel (10, 5) is read
            // at (21, 11), at scale 1 at (10, 5). Only rgb() is compared, so alpha plays no part.
            const QPoint pixel = viewPixel * scale + QPoint(scale / 2, scale / 2);
            EXPECT_EQ(image.pixelColor(pixel).rgb(), colour.rgb())
                << what << " at view pixel " << viewPixel.x() << "," << viewPixel.y();
        };
        int markers = 0;
        int ground = 0;
        for (std::size_t index = 0; index < records.size(); ++index) {
            const auto* pSprite = spriteOf(records[index]);
            if (pSprite == nullptr)
                continue;
            const TKitSprite& kit = m_kit[pSprite->m_spriteID];
            const QSize frame = records[index].m_pSpriteInfo->getSize();
            const QPoint topLeft = QPoint(records[index].m_pixelX, records[index].m_pixelY) + at;
            // The marker is the 4 x 4 square in the frame's bottom-right corner: a 32 x 32 frame
            // at (64, 32) has it from (92, 60) to (95, 63). A marker cut by the view's edge is
            // skipped.
            const QRect marker(topLeft + QPoint(frame.width() - 4, frame.height() - 4), QSize(4, 4));
            if (view.contains(marker) && !coveredLater(index, marker)) {
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 4; ++x)
                        expectTexel(marker.topLeft() + QPoint(x, y), kit.marker, "marker");
                ++markers;
            }
            if (!kit.opaque)
                continue;
            const QPoint topRight = topLeft + QPoint(frame.width() - 1, 0);
            for (const auto& [corner, colour] : {std::pair(topLeft, kit.topLeft), std::pair(topRight, kit.topRight)}) {
                if (view.contains(corner) && !coveredLater(index, QRect(corner, QSize(1, 1)))) {
                    expectTexel(corner, colour, "ground");
                    ++ground;
                }
            }
        }
        // Skipped squares raise no failure, so the callers require minimum counts; otherwise a
        // picture with nothing to check would pass.
        return {markers, ground};
    }

    // Declared first because the references below bind to its members; it is also destroyed last.
    marok::test::TKitSession m_kitSession;
    std::unique_ptr<marok::assets::TAssetLoadingRoad>& m_pRoad = m_kitSession.pRoad;
    std::shared_ptr<marok::test::TGameSessionDouble>& m_pSession = m_kitSession.pSession;
    std::unique_ptr<marok::test::TSessionBodyFeeder>& m_pFeeder = m_kitSession.pFeeder;
    std::shared_ptr<marok::sprites::TSpriteResolver> m_pResolver;
    // Members are destroyed in reverse order, so the provider, which was given this window's
    // address, goes before the window.
    QQuickWindow m_window;
    std::unique_ptr<marok::renderer::TSpriteTextureProvider> m_pProvider;
    QQmlEngine m_engine;
    std::unique_ptr<marok::worldmap::TWorldMapQuickItem> m_pItem;
    KitSprites m_kit;
};

TEST_F(WorldMapPixels, TheMapShowsTheKitsSpritesWhereTheCameraPutsThem)
{
    const QImage blank = grab();
    ASSERT_EQ(blank.size(), QSize(MAP_WIDTH, MAP_HEIGHT));
    EXPECT_EQ(blank.pixelColor(240, 176).rgb(), BACKGROUND.rgb());
    // A sample every 8 pixels makes 60 x 44 = 2640 points, and the assertion stops at the first
    // wrong one.
    for (int y = 0; y < blank.height(); y += 8)
        for (int x = 0; x < blank.width(); x += 8)
            ASSERT_EQ(blank.pixelColor(x, y).rgb(), BACKGROUND.rgb()) << "blank before a session";

    const marok::test::TWorldMapFrameReference reference = marok::test::loadWorldMapFrameReference();
    // The indexes 0 and 2 used below rely on this count.
    ASSERT_EQ(reference.events.size(), 4);
    ASSERT_TRUE(m_pFeeder->feed(reference.loginBody));
    ASSERT_TRUE(m_pFeeder->feedEvent(reference.events[0].toObject()));
    m_pItem->setGameSession(m_pSession->getWorldMapRenderProvider(), m_pSession->getWorldMapViewport(),
                            m_pSession->getWorldMapCamera());

    const QImage afterMap = frameImage(10000);
    saveScreenshot(afterMap, QStringLiteral("worldmap-after-map"));
    const auto [markers, ground] = expectKitPixels(afterMap, 1);
    EXPECT_GT(markers, 100);
    EXPECT_GT(ground, 50);

    ASSERT_TRUE(m_pFeeder->feedEvent(reference.events[2].toObject()));
    const QImage afterStep = frameImage(20000);
    saveScreenshot(afterStep, QStringLiteral("worldmap-after-step"));
    EXPECT_GT(expectKitPixels(afterStep, 1).first, 100);

    m_pItem->setRenderScaleFactor(2.0f);
    const QImage doubled = frameImage(30000);
    saveScreenshot(doubled, QStringLiteral("worldmap-scale-2"));
    // The item keeps its size, so scale 2 shows a quarter of the former area and fewer markers are
    // required than before.
    EXPECT_GT(expectKitPixels(doubled, 2).first, 20);

    // Without a session the map is blank again.
    m_pItem->setGameSession(nullptr, nullptr, nullptr);
    const QImage cleared = grab();
    EXPECT_EQ(cleared.pixelColor(240, 176).rgb(), BACKGROUND.rgb());
}

TEST_F(WorldMapPixels, AHousePreviewShowsTheHouseWhereTheKitPutIt)
{
    const auto house = marok::assets::getStaticHouseMapArea(1001);
    ASSERT_FALSE(house.m_mapFields.isEmpty());
    marok::game::TGameWorldVolumeStorage volume(nullptr, m_kitSession.services.pAppearanceInstanceFactory,
                                                m_kitSession.services.pClientOptions, m_kitSession.services.pClock);
    ASSERT_TRUE(volume.loadMapArea(house.m_area, house.m_mapFields));
    const auto pCamera = volume.getCameraViewport();
    // The area's end is exclusive and the floor range inclusive: floors 7 to an end of 8 give the
    // range 7 to 7.
    pCamera->setFloorRange(house.m_area.first.z, house.m_area.end.z - 1);
    pCamera->setViewSize(MAP_WIDTH, MAP_HEIGHT);
    // The camera looks at the middle of the area in pixels, with the half extent in whole fields,
    // so an extent of 3 adds 1 field.
    pCamera->setCameraPosition((house.m_area.first.x + house.m_area.extent.x / 2) * 32,
                               (house.m_area.first.y + house.m_area.extent.y / 2) * 32, house.m_area.first.z);
    volume.updateRenderVolume();
    const auto& records = *volume.getWorldMapRenderProvider()->getSortedSpriteRecords();
    // Twelve floor fields and one table make 13 records.
    ASSERT_EQ(records.size(), 13u);
    for (const auto& record : records)
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_pResolver->resolve(*record.m_pSpriteInfo) != nullptr; },
                                    marok::test::waitLimitMilliseconds()));

    m_pItem->setProviders(volume.getWorldMapRenderProvider(), pCamera);
    const QImage image = grab();
    saveScreenshot(image, QStringLiteral("house-preview"));
    // The volume has its own camera, so world pixel 0 is placed by that camera's matrix and not by
    // origin(), which reads the session's viewport.
    const auto [markers, ground] = expectKitPixelsOf(image, 1, records, pCamera->getViewMatrix().map(QPoint(0, 0)));
    // The 4 x 3 floor and its table; the ground's corners where nothing covers them.
    EXPECT_GE(markers, 12);
    EXPECT_GT(ground, 6);
    // Outside the house nothing is drawn.
    EXPECT_EQ(image.pixelColor(4, 4).rgb(), BACKGROUND.rgb());
    // The volume is local and ends with this test body, before TearDown() deletes the item, so the
    // item must let go of its providers here.
    m_pItem->setProviders(nullptr, nullptr);
}

}  // namespace
