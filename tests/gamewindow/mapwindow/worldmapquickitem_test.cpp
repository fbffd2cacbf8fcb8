// The world-map item's tree and paint step: which set-ups draw, where the sprite commands land
// at scale 1 and below a scale-only camera command, the fixed camera leaving the session's view
// alone, and the paint step without a texture provider, with sprites nobody knows and with a
// draw source that throws.

#include "gamewindow/mapwindow/worldmapquickitem.h"

#include "renderer/scenegraphdrawcommand.h"
#include "renderer/sortedspriterecordssource.h"
#include "renderer/spritetexturecache.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmapcameraviewport.h"
#include "worldmap/worldmapviewport.h"

#include "main/casenames.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "testspriteinfo.h"
#include "texturefakes.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using marok::renderer::DRAW_COMMAND_TYPE_CAMERA;
using marok::renderer::DRAW_COMMAND_TYPE_WITH_CHILDS;
using marok::renderer::IScenegraphDrawCommand;
using marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;
using marok::renderer::TCameraScenegraphDrawCommand;
using marok::renderer::TScenegraphDrawCommandWithChilds;
using marok::renderer::TSpriteScenegraphDrawCommand;
using marok::renderer::TWorldMapCamera;
using marok::renderer::TWorldMapCameraViewport;
using marok::worldmap::TWorldMapQuickItem;
using marok::worldmap::TWorldMapSubfieldCoordinate;
using marok::worldmap::TWorldMapViewport;

// The records of one frame; it throws while `failing` is set.
class TRecordsSource : public marok::renderer::ISortedSpriteRecordsSource
{
public:
    // The reference leads to the member itself, so a record pushed to pRecords after the item got
    // this source is in the next call's result. A test can therefore change the frame, or set
    // `failing`, without handing the source over again.
    const std::shared_ptr<TSpriteRecords>& getSortedSpriteRecords() const override
    {
        if (failing)
            throw std::runtime_error("the frame is gone");
        return pRecords;
    }

    std::shared_ptr<TSpriteRecords> pRecords = std::make_shared<TSpriteRecords>();
    bool failing = false;
};

// The sprite rectangle is 24 by 30 with an offset of 4, 2. expectSpritesAt takes the size from it
// but the position from the two pixel arguments alone, so an offset that crept into the target
// rectangle would fail there.
TAppearanceInstanceSpriteDrawCommandInfoCompact record(int value, int pixelX, int pixelY, int highlightMode = 0)
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact result;
    result.m_pSpriteInfo = marok::renderer::test::makeSpriteInfo(value, QRect(4, 2, 24, 30));
    result.m_pixelX = pixelX;
    result.m_pixelY = pixelY;
    result.m_highlightMode = highlightMode;
    return result;
}

// The cast is unchecked, so the root must be a command with children; a camera root is read
// through it as well. at() throws for an index past the end instead of reading beyond the list.
const TSpriteScenegraphDrawCommand& spriteAt(const IScenegraphDrawCommand& root, std::size_t index)
{
    const auto& children = static_cast<const TScenegraphDrawCommandWithChilds&>(root).getChildren();
    return static_cast<const TSpriteScenegraphDrawCommand&>(*children.at(index));
}

std::size_t childCount(const IScenegraphDrawCommand& root)
{
    return static_cast<const TScenegraphDrawCommandWithChilds&>(root).getChildren().size();
}

// The item's three session members and the fixed camera, each present or not.
class WorldMapItemTree : public ::testing::Test
{
protected:
    // Fills the viewport and the source but hands neither to the item, so each test decides which
    // members the item gets and in which order.
    WorldMapItemTree()
    {
        m_pViewport->setCenter(TWorldMapSubfieldCoordinate(3216, 3120, 7));
        m_pSource->pRecords->push_back(record(1, 3200, 3100));
        // Highlight mode 2 differs from the default 0 of the other records, so expectSpritesAt
        // notices when the mode is dropped or taken from a neighbour.
        m_pSource->pRecords->push_back(record(2, 3264, 3132, 2));
        // The item does not look at "hidden": the render provider left such records out.
        m_pSource->pRecords->push_back(record(3, 3300, 3040));
        m_pSource->pRecords->back().m_hidden = 1;
    }

    // Asks the item anew at each call, so a test calls it again after a change of scale, session
    // or zoom. It dereferences the result, which means that the item has to supply a root even
    // when it is not ready to draw.
    const IScenegraphDrawCommand& tree() { return *m_item.getScenegraphDrawCommands(); }

    // Where world pixel 0 lands in unscaled view pixels: minus the top-left's pixel position.
    QPoint sessionOrigin() const
    {
        // Each floor shifts the picture by 32 pixels, right and down. A top left of (3000, 2900,
        // 7) is world pixel (3224, 3124), which gives the origin (-3224, -3124); a sprite at world
        // pixel (3300, 3200) then lands at view pixel (76, 76).
        const TWorldMapSubfieldCoordinate topLeft = m_pViewport->getTopLeftSubfieldCoordinate();
        return QPoint(-(topLeft.x + 32 * topLeft.z), -(topLeft.y + 32 * topLeft.z));
    }

    // Compares the commands with the records index by index, so their order counts too, and the
    // hidden record needs its command like the others. The function has to return void for ASSERT
    // to work, and a failed ASSERT ends this helper but not the test that called it.
    void expectSpritesAt(const IScenegraphDrawCommand& root, const QPoint& origin)
    {
        ASSERT_EQ(childCount(root), m_pSource->pRecords->size());
        for (std::size_t index = 0; index < m_pSource->pRecords->size(); ++index) {
            const auto& source = m_pSource->pRecords->at(index);
            const TSpriteScenegraphDrawCommand& sprite = spriteAt(root, index);
            EXPECT_EQ(sprite.getTargetRect(), QRect(QPoint(source.m_pixelX, source.m_pixelY) + origin, QSize(24, 30)))
                << "sprite " << index;
            ASSERT_NE(sprite.getSpriteIdentifier(), nullptr);
            // Compared by content and not by address, so a command may hold an identifier object
            // of its own.
            EXPECT_TRUE(sprite.getSpriteIdentifier()->equals(*source.m_pSpriteInfo));
            EXPECT_EQ(sprite.getHighlightMode(), source.m_highlightMode);
            EXPECT_EQ(sprite.getOpacity(), 1.0);
        }
    }

    std::shared_ptr<TRecordsSource> m_pSource = std::make_shared<TRecordsSource>();
    std::shared_ptr<TWorldMapViewport> m_pViewport = std::make_shared<TWorldMapViewport>();
    std::shared_ptr<TWorldMapCamera> m_pSessionCamera = std::make_shared<TWorldMapCamera>();
    std::shared_ptr<TWorldMapCameraViewport> m_pCameraViewport = std::make_shared<TWorldMapCameraViewport>();
    // Declared last and so destroyed first, while the fixture still holds the source, the viewport
    // and the cameras the item was given.
    TWorldMapQuickItem m_item;
};

struct TSetUpCase
{
    // Becomes part of the test's name, so it has to be unique in the list and made of letters and
    // digits without spaces.
    std::string name;
    bool drawSource;
    bool viewport;
    bool sessionCamera;
    // Chooses the mode as well: when it is true the test calls setProviders, and the viewport and
    // sessionCamera columns are not read.
    bool cameraViewport;
    bool drawn;
};

class WorldMapItemSetUps
    : public WorldMapItemTree
    , public ::testing::WithParamInterface<TSetUpCase>
{
};

TEST_P(WorldMapItemSetUps, DrawOnlyWithEveryMemberOfTheirMode)
{
    const TSetUpCase& c = GetParam();
    if (c.cameraViewport)
        m_item.setProviders(c.drawSource ? m_pSource : nullptr, m_pCameraViewport);
    else
        m_item.setGameSession(c.drawSource ? m_pSource : nullptr, c.viewport ? m_pViewport : nullptr,
                              c.sessionCamera ? m_pSessionCamera : nullptr);
    EXPECT_EQ(m_item.isReady(), c.drawn);
    const IScenegraphDrawCommand& root = tree();
    EXPECT_EQ(root.getType(), DRAW_COMMAND_TYPE_WITH_CHILDS);
    // A set-up with a missing member still gives a root of the plain group type, only with 0
    // children; a whole one gives 3, the hidden record included.
    EXPECT_EQ(childCount(root), c.drawn ? m_pSource->pRecords->size() : 0u);
}

INSTANTIATE_TEST_SUITE_P(Modes, WorldMapItemSetUps,
                         ::testing::Values(TSetUpCase{"NothingSet", false, false, false, false, false},
                                           TSetUpCase{"SessionWithoutDrawSource", false, true, true, false, false},
                                           TSetUpCase{"SessionWithoutViewport", true, false, true, false, false},
                                           TSetUpCase{"SessionWithoutCamera", true, true, false, false, false},
                                           TSetUpCase{"WholeSession", true, true, true, false, true},
                                           TSetUpCase{"FixedCameraWithoutDrawSource", false, false, false, true, false},
                                           TSetUpCase{"FixedCamera", true, false, false, true, true}),
                         marok::test::TCaseNameMember());

TEST_F(WorldMapItemTree, ASessionResetWithEmptyPointersBlanksTheMap)
{
    m_item.setGameSession(m_pSource, m_pViewport, m_pSessionCamera);
    ASSERT_EQ(childCount(tree()), m_pSource->pRecords->size());
    // The item has already built a tree of three sprites here, so this also shows that the
    // commands from the earlier call do not outlive the session.
    m_item.setGameSession(nullptr, nullptr, nullptr);
    EXPECT_FALSE(m_item.isReady());
    EXPECT_EQ(childCount(tree()), 0u);
}

TEST_F(WorldMapItemTree, AtScaleOneTheRootIsAGroupOfSpritesAtTheirViewPixels)
{
    m_item.setGameSession(m_pSource, m_pViewport, m_pSessionCamera);
    // Set before the tree is asked for, so that the sprite commands carry the flag, which the
    // check further down reads as 1.
    m_item.setSmoothTextureFiltering(true);
    const IScenegraphDrawCommand& root = tree();
    EXPECT_EQ(root.getType(), DRAW_COMMAND_TYPE_WITH_CHILDS);
    expectSpritesAt(root, sessionOrigin());
    EXPECT_EQ(spriteAt(root, 0).getSmoothFiltering(), 1);
    // The session's camera follows the viewport, for the picker and the overlays.
    EXPECT_EQ(m_pSessionCamera->getTopLeftSubfieldCoordinate(), m_pViewport->getTopLeftSubfieldCoordinate());
}

class WorldMapItemScales
    : public WorldMapItemTree
    , public ::testing::WithParamInterface<float>
{
};

// The rectangles stay in unscaled view pixels and the root's matrix does the enlarging. At factor
// 2 a sprite command still says 24 by 30 and covers 48 by 60 on the screen, and one at view pixel
// (10, 20) shows at (20, 40).
TEST_P(WorldMapItemScales, ACameraCommandAppliesOnlyTheScaleAboveTheSameRectangles)
{
    const float scale = GetParam();
    m_item.setGameSession(m_pSource, m_pViewport, m_pSessionCamera);
    m_item.setRenderScaleFactor(scale);
    const IScenegraphDrawCommand& root = tree();
    // Has to be an ASSERT, because the static_cast to the camera command below is valid for this
    // type only.
    ASSERT_EQ(root.getType(), DRAW_COMMAND_TYPE_CAMERA);
    QMatrix4x4 pureScale;
    // scale(float) scales all three axes, so the item's matrix must scale z too, and a translation
    // in it would make the comparison fail.
    pureScale.scale(scale);
    EXPECT_EQ(static_cast<const TCameraScenegraphDrawCommand&>(root).getTransform(), pureScale);
    expectSpritesAt(root, sessionOrigin());
}

INSTANTIATE_TEST_SUITE_P(Factors, WorldMapItemScales, ::testing::Values(2.0f, 3.0f, 0.5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // A test name cannot hold a decimal point, so the factor is written
                             // in tenths: 2.0 becomes Times20Tenths and 0.5 becomes Times5Tenths.
                             return "Times" + std::to_string(int(info.param * 10)) + "Tenths";
                         });

TEST_F(WorldMapItemTree, TheSameScaleTwiceIsAnnouncedOnce)
{
    QSignalSpy changed(&m_item, &TWorldMapQuickItem::scaleFactorChanged);
    m_item.setRenderScaleFactor(1.0f);
    EXPECT_EQ(changed.count(), 0) << "1.0 is the start value";
    m_item.setRenderScaleFactor(2.0f);
    m_item.setRenderScaleFactor(2.0f);
    EXPECT_EQ(changed.count(), 1);
    // The factor set on the item must also reach its own camera, not just the signal.
    EXPECT_EQ(m_item.getOwnCamera()->getScaleFactor(), 2.0f);

    QSignalSpy filtering(&m_item, &TWorldMapQuickItem::smoothTextureFilteringChanged);
    // False is the start value, so this call is silent; the first true gives the one signal and
    // the second true adds none.
    m_item.setSmoothTextureFiltering(false);
    m_item.setSmoothTextureFiltering(true);
    m_item.setSmoothTextureFiltering(true);
    EXPECT_EQ(filtering.count(), 1);
}

TEST_F(WorldMapItemTree, AFixedCameraDrawsThroughItsOwnViewAndLeavesTheSessionsAlone)
{
    m_item.setGameSession(m_pSource, m_pViewport, m_pSessionCamera);
    // Far from the viewport's centre (3216, 3120, 7), so a session camera that went on following
    // the viewport would be noticed at the end. It is set after setGameSession, so that nothing
    // done by that call can replace it.
    const TWorldMapSubfieldCoordinate sessionTopLeft(1000, 2000, 3);
    m_pSessionCamera->setTopLeftSubfieldCoordinate(sessionTopLeft);
    m_pCameraViewport->setViewSize(480, 352);
    m_pCameraViewport->setCameraPosition(3216, 3120, 7);
    m_item.setProviders(m_pSource, m_pCameraViewport);
    // Both spies start after the set-up, so they count what building the trees and zooming cause
    // and not the moves made above.
    QSignalSpy sessionCameraMoved(m_pSessionCamera.get(), &TWorldMapCamera::cameraViewportChanged);
    QSignalSpy volumeChanged(m_pViewport.get(), &TWorldMapViewport::worldMapVolumeChanged);
    const TWorldMapSubfieldCoordinate viewportTopLeft = m_pViewport->getTopLeftSubfieldCoordinate();

    // The camera position (floor 7 leans 7 fields right and down) shows at the view's centre.
    const QPoint centre(3216 + 32 * 7, 3120 + 32 * 7);
    const IScenegraphDrawCommand& root = tree();
    EXPECT_EQ(root.getType(), DRAW_COMMAND_TYPE_WITH_CHILDS);
    // The centre is world pixel (3440, 3344) and half of the 480 by 352 view is (240, 176), so the
    // origin is (-3200, -3168). The first record, at (3200, 3100), is expected at (0, -68).
    expectSpritesAt(root, QPoint(240, 176) - centre);

    m_pCameraViewport->setZoomFactor(2.0f);
    const IScenegraphDrawCommand& zoomed = tree();
    ASSERT_EQ(zoomed.getType(), DRAW_COMMAND_TYPE_CAMERA);
    QMatrix4x4 pureScale;
    pureScale.scale(2.0f);
    EXPECT_EQ(static_cast<const TCameraScenegraphDrawCommand&>(zoomed).getTransform(), pureScale);
    // At zoom 2 the view shows half as much world, so the centre lies at (120, 88) before scaling
    // and the origin is (-3320, -3256). The first record then has the rectangle position (-120,
    // -156), which the root's matrix doubles to (-240, -312).
    expectSpritesAt(zoomed, QPoint(120, 88) - centre);

    EXPECT_EQ(m_pSessionCamera->getTopLeftSubfieldCoordinate(), sessionTopLeft);
    EXPECT_EQ(sessionCameraMoved.count(), 0);
    EXPECT_EQ(volumeChanged.count(), 0);
    EXPECT_EQ(m_pViewport->getTopLeftSubfieldCoordinate(), viewportTopLeft);
}

// Compares addresses, not just contents: repeated calls must return the same root and commands,
// and a change of scale may swap the root but not the sprite commands below it.
TEST_F(WorldMapItemTree, PaintsKeepTheirSpriteCommandsThroughAChangeOfScale)
{
    m_item.setGameSession(m_pSource, m_pViewport, m_pSessionCamera);
    const auto commandsOf = [](const IScenegraphDrawCommand& root) {
        std::vector<const IScenegraphDrawCommand*> result;
        for (const auto& pChild : static_cast<const TScenegraphDrawCommandWithChilds&>(root).getChildren())
            result.push_back(pChild.get());
        return result;
    };
    const IScenegraphDrawCommand* pPlainRoot = &tree();
    const auto commands = commandsOf(*pPlainRoot);
    ASSERT_EQ(commands.size(), m_pSource->pRecords->size());
    EXPECT_EQ(&tree(), pPlainRoot);
    EXPECT_EQ(commandsOf(tree()), commands);

    m_item.setRenderScaleFactor(2.0f);
    const IScenegraphDrawCommand& zoomed = tree();
    ASSERT_EQ(zoomed.getType(), DRAW_COMMAND_TYPE_CAMERA);
    EXPECT_EQ(commandsOf(zoomed), commands) << "the camera root takes the same commands over";
    expectSpritesAt(zoomed, sessionOrigin());

    m_item.setRenderScaleFactor(1.0f);
    // The plain root has to survive while the camera root is in use, since going back to scale 1
    // must give the same object again.
    EXPECT_EQ(&tree(), pPlainRoot);
    EXPECT_EQ(commandsOf(tree()), commands);
    expectSpritesAt(tree(), sessionOrigin());

    // A tree taken away leaves the item a new one to build.
    const std::unique_ptr<IScenegraphDrawCommand> pTaken = std::move(m_item.getScenegraphDrawCommands());
    // The getter returns a reference to the item's own unique_ptr, so moving from it really takes
    // the tree away. The taken tree must keep its three commands after the item has built the next
    // one, so the two may not share or pass on children.
    EXPECT_EQ(pTaken.get(), pPlainRoot);
    expectSpritesAt(tree(), sessionOrigin());
    EXPECT_EQ(childCount(*pTaken), m_pSource->pRecords->size());
}

// --- the paint step in a window ----------------------------------------------------------

// Counts its paint steps and the trees they asked for.
class TCountingWorldMapItem : public TWorldMapQuickItem
{
public:
    // Counted before the base class builds the tree, so a call that ends in an exception is
    // counted as well.
    std::unique_ptr<IScenegraphDrawCommand>& getScenegraphDrawCommands() override
    {
        ++trees;
        return TWorldMapQuickItem::getScenegraphDrawCommands();
    }

    int paints = 0;
    int trees = 0;
    // Not owned: the scene graph keeps the node. Null is both the start value and the result of a
    // paint that draws nothing, so tests look at `paints` before they read anything into it.
    QSGNode* pLastNode = nullptr;

protected:
    QSGNode* updatePaintNode(QSGNode* pOldNode, UpdatePaintNodeData* pData) override
    {
        ++paints;
        pLastNode = TWorldMapQuickItem::updatePaintNode(pOldNode, pData);
        return pLastNode;
    }
};

// A ready item in a software-rendered window; its engine's root context has a texture provider
// of fakes only when the test gives it one.
class WorldMapItemPaint : public ::testing::Test
{
protected:
    // The back-end has to be chosen before the first window exists. The fixture's constructor
    // would be too late, because m_window is a member and is built before the constructor's body
    // runs.
    static void SetUpTestSuite()
    {
        // Qt takes the back-end once per process; the pixel tests may have chosen it already.
        if (QQuickWindow::sceneGraphBackend() != QStringLiteral("software"))
            QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
    }

    WorldMapItemPaint()
    {
        auto pSource = std::make_shared<TRecordsSource>();
        // Three records at x 3232, 3264 and 3296; the factor 3 in the request limits further down
        // is this number.
        for (int value = 1; value <= 3; ++value)
            pSource->pRecords->push_back(record(value, 3200 + 32 * value, 3300));
        m_pSource = pSource;
        auto pViewport = std::make_shared<TWorldMapViewport>();
        pViewport->setCenter(TWorldMapSubfieldCoordinate(3216, 3120, 7));
        m_item.setGameSession(m_pSource, pViewport, std::make_shared<TWorldMapCamera>());
    }

    // The window closes in the destructor's body, while the item and the engine are still alive;
    // the members go afterwards, the item first.
    ~WorldMapItemPaint() override { m_window.close(); }

    void show(marok::renderer::TSpriteTextureProvider* pProvider)
    {
        if (pProvider != nullptr)
            m_engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), pProvider);
        // The item was made in C++ and has no QML context of its own. It needs the root context
        // for the provider property to be found from it.
        QQmlEngine::setContextForObject(&m_item, m_engine.rootContext());
        m_item.setSize(QSizeF(480, 352));
        m_item.setParentItem(m_window.contentItem());
        m_window.resize(480, 352);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    std::shared_ptr<TRecordsSource> m_pSource;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    TCountingWorldMapItem m_item;
};

TEST_F(WorldMapItemPaint, WithoutATextureProviderNothingIsDrawnAndNoFrameFollows)
{
    show(nullptr);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_item.paints > 0; }, marok::test::waitLimitMilliseconds()));
    // Leaves time for a second frame, which would raise `paints` above 1. Nothing here calls
    // update(), so a second paint could only come from the item or the window itself.
    QTest::qWait(200);
    EXPECT_EQ(m_item.paints, 1);
    // Without a provider the paint step ends before it asks for the draw commands.
    EXPECT_EQ(m_item.trees, 0);
    EXPECT_EQ(m_item.pLastNode, nullptr);
}

TEST_F(WorldMapItemPaint, UnknownSpritesAreAskedForAgainEachFrameWithoutKeepingAnything)
{
    auto pResolver = std::make_shared<marok::test::textures::TFakeResolver>();
    marok::renderer::TSpriteTextureProvider provider(std::make_shared<marok::test::textures::TFakeTextureCreator>(),
                                                     pResolver, true);
    show(&provider);
    // The first paint's node is the one of every later paint.
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_item.paints >= 3; }, marok::test::waitLimitMilliseconds()));
    QSGNode* const pNode = m_item.pLastNode;
    ASSERT_NE(pNode, nullptr);
    // The root node has one group below it, and the check further down wants that group empty: a
    // sprite without a texture gets no node.
    EXPECT_EQ(pNode->childCount(), 1) << "the root's group";
    const int paintsBefore = m_item.paints;
    const int requestsBefore = pResolver->requests;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return m_item.paints >= paintsBefore + 10; }, marok::test::waitLimitMilliseconds()));
    const int paints = m_item.paints - paintsBefore;
    const int requests = pResolver->requests - requestsBefore;
    // The limits leave one paint of slack on either side: 10 paints with 3 sprites allow 27 to 33
    // requests. Fewer would mean that a failed sprite is given up, more that it is asked for
    // repeatedly within a paint.
    EXPECT_GE(requests, 3 * (paints - 1)) << "each paint asks for every sprite again";
    EXPECT_LE(requests, 3 * (paints + 1));
    EXPECT_EQ(m_item.pLastNode, pNode);
    EXPECT_EQ(pNode->firstChild()->childCount(), 0);
    // A failed request must leave no entry behind, neither a strong nor a weak one, or the cache
    // would grow with every frame.
    EXPECT_EQ(provider.getCache().getStrongCount(), 0u);
    EXPECT_EQ(provider.getCache().getWeakCount(), 0u);
    EXPECT_EQ(provider.getCache().getUsedPixels(), 0u);
}

TEST_F(WorldMapItemPaint, ADrawSourceThatThrowsIsLoggedAndThePaintGoesOn)
{
    marok::renderer::TSpriteTextureProvider provider(std::make_shared<marok::test::textures::TFakeTextureCreator>(),
                                                     std::make_shared<marok::test::textures::TFakeResolver>(), true);
    // Set before the window shows, with the capture started before it too, so that the very first
    // paint throws and its message is caught.
    m_pSource->failing = true;
    marok::test::TMessageCapture capture;
    show(&provider);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_item.paints > 0; }, marok::test::waitLimitMilliseconds()));
    // The exception stays inside the paint step, which still returns a node.
    EXPECT_NE(m_item.pLastNode, nullptr);
    const QStringList critical = capture.messages(QtCriticalMsg);
    ASSERT_FALSE(critical.isEmpty());
    EXPECT_TRUE(critical.first().contains(QStringLiteral("the frame is gone"))) << critical.first().toStdString();

    // Once the source recovers, the next paint draws again.
    m_pSource->failing = false;
    const int treesBefore = m_item.trees;
    // Requests the paint explicitly, so the check does not depend on the item having scheduled
    // another one after the failure.
    m_item.update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_item.trees > treesBefore; }, marok::test::waitLimitMilliseconds()));
}

}  // namespace
