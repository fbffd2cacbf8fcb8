// The map window pane as the player sees it: the real MapWindowPane.qml with its controller over
// a session fed with the click scenario at night (ambient level 0, one oil lamp). Under OpenGL
// (MAROK_TEST_SCENEGRAPH=gl, run under Xvfb) every field whose light cell matches its neighbours
// shows the unlit world texel times the cell's colour; with the software renderer the pane shows
// the plain world. In both, hovering the lamp highlights it and nothing outside its field, and a
// world at rest looks as it did while it changed, and a walk's frames follow each other.

#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "mapwindowpanesetup.h"

#include "assets/assetloadingroad.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "input/mouseinputmapper.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmaprenderprovider.h"
#include "sprites/spriteresolver.h"
#include "worldmap/lightmap.h"
#include "worldmap/worldmapstorage.h"

#include "clientqmlsetup.h"
#include "kitsession.h"
#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"

#include <QCursor>
#include <QDir>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>

namespace mapwindowlight_test {

using marok::config::EClientOption;
using marok::worldmap::TWorldMapCoordinate;

bool lightTestUsesOpenGl()
{
    return qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
}

class MapWindowPanePixels : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QQuickWindow::setSceneGraphBackend(lightTestUsesOpenGl() ? QSGRendererInterface::OpenGL
                                                                 : QSGRendererInterface::Software);
        marok::client::test::prepareClientQml();
    }

    void SetUp() override
    {
        ASSERT_TRUE(m_kit.isLoaded());
        ASSERT_FALSE(m_scenario.fields.empty());
        m_renderer = marok::config::activeRenderer();
        marok::config::setActiveRenderer(lightTestUsesOpenGl() ? marok::config::EQtRenderer::OpenGL
                                                               : marok::config::EQtRenderer::Software);
        const auto& pOptions = m_kit.services.pClientOptions;
        pOptions->setBoolOption(EClientOption::LightEffectsEnabled, true);
        pOptions->setFloatOption(EClientOption::LightAmbientLevel, 0.0f);
        // The world's pixels alone: names and bars over the creatures are not lit by the map.
        pOptions->setBoolOption(EClientOption::CreatureHudEnabled, false);
        pOptions->setBoolOption(EClientOption::PlayerHudEnabled, false);
        ASSERT_TRUE(m_kit.pFeeder->feed(m_scenario.reference.loginBody));
        ASSERT_TRUE(m_kit.pFeeder->feedEvent(m_scenario.reference.events[0].toObject()));
        ASSERT_TRUE(m_kit.pFeeder->feedEvent(m_scenario.reference.events[1].toObject()));

        marok::input::insertBuiltInControlSchemes(*m_pMapper);
        marok::gamewindow::mouseCursorControllerInstance = std::make_shared<marok::gamewindow::TMouseCursorController>(
            nullptr, pOptions);
        m_window.resize(480, 352);
        m_pResolver = std::make_shared<marok::sprites::TSpriteResolver>(m_kit.pRoad->m_pSpritesheetManager, nullptr);
        m_pTextures = std::make_unique<marok::renderer::TSpriteTextureProvider>(&m_window, m_pResolver);
        m_engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextures.get());
        m_pPart = marok::test::makeMapWindowPart(m_engine, m_window, pOptions, m_pMapper, m_pPane);
        ASSERT_NE(m_pPart, nullptr);
        m_pController = m_pPart->controller();
        ASSERT_NE(m_pController, nullptr);
        m_pController->connectToGameSession(m_kit.pSession);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void TearDown() override
    {
        m_pPart.reset();
        delete m_pPane;
        marok::gamewindow::mouseCursorControllerInstance.reset();
        m_window.close();
        marok::config::setActiveRenderer(m_renderer);
        EXPECT_EQ(m_capture.warnings(), QStringList());
    }

    // One frame as the client runs it (the controller's step first: it sets the hover), every
    // sprite of it resolved, then the pane's picture.
    QImage frame()
    {
        m_pController->updateBeforeRenderFrame();
        m_frameTime += 100;
        m_kit.pSession->onPrepareNextFrameToRender(m_frameTime);
        m_pController->updateBeforeRenderFrame();
        for (const auto& record : *m_kit.pSession->getWorldMapRenderProvider()->getSortedSpriteRecords())
            EXPECT_TRUE(QTest::qWaitFor([&] { return m_pResolver->resolve(*record.m_pSpriteInfo) != nullptr; },
                                        marok::test::waitLimitMilliseconds()));
        // Two frames: the first may still meet textures asked for during it.
        for (int pass = 0; pass < 2; ++pass) {
            m_pController->getWorldMapItem()->update();
            QTest::qWait(50);
        }
        const QImage picture = lightTestUsesOpenGl() ? m_window.grabWindow() : marok::test::grabItemImage(m_pPane);
        return picture.convertToFormat(QImage::Format_RGB32);
    }

    // For the rest of the case, however long a loaded machine takes: the world's change of layer
    // when it rests draws a frame of its own, which takes a new light before anything else could,
    // and the world drawn from its texture may round a lit channel one step apart from a picture
    // grabbed while it changed.
    void holdOffWorldRest() { m_pController->setWorldRestMilliseconds(marok::test::waitLimitMilliseconds(4)); }

    void save(const QImage& image, const QString& name) const
    {
        const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/mapwindow"));
        QDir().mkpath(directory);
        image.save(
            QStringLiteral("%1/%2-%3.png")
                .arg(directory, name, lightTestUsesOpenGl() ? QStringLiteral("gl") : QStringLiteral("software")));
    }

    // The picture just rendered, read from the frame buffer before it is shown; on the render
    // thread, after rendering.
    QImage frameBufferPicture() const
    {
        QImage picture(m_window.width(), m_window.height(), QImage::Format_RGBA8888);
        QOpenGLContext::currentContext()->functions()->glReadPixels(0, 0, picture.width(), picture.height(), GL_RGBA,
                                                                    GL_UNSIGNED_BYTE, picture.bits());
        return picture.mirrored().convertToFormat(QImage::Format_RGB32);
    }

    // The top-left view pixel of a field of the camera's floor.
    QPoint fieldTopLeft(const TWorldMapCoordinate& c) const
    {
        return m_kit.pSession->getWorldMapCamera()->getViewMatrix().map(QPoint(32 * (c.x + c.z), 32 * (c.y + c.z)));
    }

    marok::test::TMessageCapture m_capture;
    marok::test::TKitSession m_kit;
    marok::test::TClickScenario m_scenario = marok::test::loadClickScenario();
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    marok::config::EQtRenderer m_renderer = marok::config::EQtRenderer::Software;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::shared_ptr<marok::sprites::TSpriteResolver> m_pResolver;
    std::unique_ptr<marok::renderer::TSpriteTextureProvider> m_pTextures;
    QQuickItem* m_pPane = nullptr;
    std::unique_ptr<marok::gamewindow::TMapWindowPart> m_pPart;
    marok::gamewindow::TMapWindowController* m_pController = nullptr;
    qint64 m_frameTime = 10000;
};

TEST_F(MapWindowPanePixels, TheLightIsMultipliedOverTheWorldWhereTheRendererCan)
{
    const QImage lit = frame();
    save(lit, QStringLiteral("lightmap-blend"));
    const auto pLightMap = m_kit.pSession->getWorldMapRenderProvider()->getLightMap();
    const QImage cells = pLightMap ? pLightMap->toImage().convertToFormat(QImage::Format_RGB32) : QImage();
    const QPointF lightAt = m_pController->getLightMapItem()->position();

    m_kit.services.pClientOptions->setBoolOption(EClientOption::LightEffectsEnabled, false);
    m_pController->onMapWindowControllerOptionsChanged();
    const QImage plain = frame();
    save(plain, QStringLiteral("lightmap-off"));
    ASSERT_EQ(lit.size(), QSize(480, 352));
    ASSERT_EQ(plain.size(), lit.size());

    if (!lightTestUsesOpenGl()) {
        // The software renderer has no light map; the pane shows the plain world.
        EXPECT_EQ(pLightMap, nullptr);
        EXPECT_EQ(lit, plain);
        return;
    }
    ASSERT_FALSE(cells.isNull());
    // Fields whose light cell equals its eight neighbours: the smooth scaling leaves their
    // centre at exactly the cell's colour.
    int checked = 0;
    int dimmed = 0;
    for (int cy = 1; cy + 1 < cells.height(); ++cy)
        for (int cx = 1; cx + 1 < cells.width(); ++cx) {
            const QRgb cell = cells.pixel(cx, cy);
            bool even = true;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    even = even && cells.pixel(cx + dx, cy + dy) == cell;
            const QPoint centre = (lightAt + QPointF(cx * 32 + 16, cy * 32 + 16)).toPoint();
            if (!even || !lit.rect().contains(centre))
                continue;
            const QRgb world = plain.pixel(centre);
            const QRgb seen = lit.pixel(centre);
            const auto expectChannel = [&](int worldChannel, int cellChannel, int seenChannel, const char* name) {
                EXPECT_LE(std::abs(worldChannel * cellChannel / 255 - seenChannel), 1)
                    << name << " at cell " << cx << "," << cy;
            };
            expectChannel(qRed(world), qRed(cell), qRed(seen), "red");
            expectChannel(qGreen(world), qGreen(cell), qGreen(seen), "green");
            expectChannel(qBlue(world), qBlue(cell), qBlue(seen), "blue");
            ++checked;
            dimmed += seen != world ? 1 : 0;
        }
    EXPECT_GT(checked, 20);
    EXPECT_GT(dimmed, 10) << "the night darkens the fields away from the lamp";
}

// The first picture drawn after a change between two frames of the client, read from the frame
// buffer before it is shown, how many pictures followed within a while, and the window as it
// shows afterwards.
struct TPicturesAfterChange
{
    QImage first;
    int count = 0;
    QImage settled;
};

// The light is drawn in the frame that changed it: one change, one picture, and that picture
// already shows the change.
class MapWindowPanePixelsOnePicture : public MapWindowPanePixels
{
protected:
    TPicturesAfterChange picturesAfter(const std::function<void()>& change)
    {
        TPicturesAfterChange pictures;
        const QMetaObject::Connection reading = QObject::connect(
            &m_window, &QQuickWindow::afterRendering, &m_window,
            [&] {
                if (pictures.count++ == 0)
                    pictures.first = frameBufferPicture();
            },
            Qt::DirectConnection);
        change();
        m_pController->updateBeforeRenderFrame();
        m_frameTime += 100;
        m_kit.pSession->onPrepareNextFrameToRender(m_frameTime);
        m_pController->updateBeforeRenderFrame();
        EXPECT_TRUE(QTest::qWaitFor([&] { return pictures.count > 0; }, marok::test::waitLimitMilliseconds()));
        // Long enough for a second picture asked for by the first.
        QTest::qWait(300);
        QObject::disconnect(reading);
        m_pController->getLightMapItem()->update();
        pictures.settled = m_window.grabWindow().convertToFormat(QImage::Format_RGB32);
        return pictures;
    }
};

TEST_F(MapWindowPanePixelsOnePicture, AChangeOfTheLightIsOnePictureThatShowsIt)
{
    if (!lightTestUsesOpenGl())
        GTEST_SKIP() << "the software renderer multiplies no light";
    m_kit.services.pClientOptions->setFloatOption(EClientOption::LightAmbientLevel, 1.0f);
    holdOffWorldRest();
    const QImage day = frame();
    // Night falls between two frames; nothing else changes.
    const TPicturesAfterChange pictures = picturesAfter(
        [&] { m_kit.services.pClientOptions->setFloatOption(EClientOption::LightAmbientLevel, 0.0f); });
    save(pictures.first, QStringLiteral("light-change-first-picture"));

    ASSERT_FALSE(m_pController->isWorldAtRest()) << "every picture drew the world itself";
    EXPECT_EQ(pictures.count, 1) << "one change, one picture";
    ASSERT_EQ(pictures.first.size(), pictures.settled.size());
    EXPECT_NE(pictures.settled, day) << "night darkens the world";
    EXPECT_EQ(pictures.first, pictures.settled) << "the first picture already shows the new light";
}

// A new light goes to the next frame drawn, whatever it is drawn for: a step of the frame's work
// inside a window's frame is drawn by that frame, one before a frame drawn for anything else (a
// blink of the text cursor) by that one, and only one that no frame follows asks for a frame,
// once. Each picture drawn after the step shows the new light.
enum class EFrameAfterStep {
    TheStepsOwn,
    DrawnForSomethingElse,
    None,
};

struct TLightStepCase
{
    const char* name;
    EFrameAfterStep frame;
    int askedFrames;
};

void PrintTo(const TLightStepCase& testCase, std::ostream* pOut)
{
    *pOut << testCase.name;
}

class MapWindowPanePixelsLightStep
    : public MapWindowPanePixels
    , public ::testing::WithParamInterface<TLightStepCase>
{
protected:
    // Night falls, and the frame's work takes it into the light.
    void stepIntoNight(bool inWindowFrame)
    {
        m_kit.services.pClientOptions->setFloatOption(EClientOption::LightAmbientLevel, 0.0f);
        m_frameTime += 100;
        m_kit.pSession->onPrepareNextFrameToRender(m_frameTime);
        m_pController->updateBeforeRenderFrame(inWindowFrame);
    }
};

TEST_P(MapWindowPanePixelsLightStep, ANewLightGoesToTheNextFrameAndAsksForOneOnlyWhenNoneComes)
{
    if (!lightTestUsesOpenGl())
        GTEST_SKIP() << "the software renderer multiplies no light";
    const TLightStepCase& testCase = GetParam();
    m_kit.services.pClientOptions->setFloatOption(EClientOption::LightAmbientLevel, 1.0f);
    // The world still but for the light: the pointer away from the map, where a hovered field
    // would pulse, and the effects of the world entry ended, or the frame's work would ask for
    // every next frame itself.
    QCursor::setPos(m_window.mapToGlobal(QPoint(m_window.width() + 50, m_window.height() + 50)));
    m_pController->onMapWindowExited();
    holdOffWorldRest();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            m_frameTime += 100;
            m_kit.pSession->onPrepareNextFrameToRender(m_frameTime);
            return m_kit.pSession->msecUntilChangeByTime() != 0;
        },
        marok::test::waitLimitMilliseconds()));
    const QImage day = frame();
    marok::worldmap::TLightmapQuickItem* pLight = m_pController->getLightMapItem();
    ASSERT_NE(pLight, nullptr);
    // What the first frames asked for is drawn before the step.
    QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
    m_window.update();
    ASSERT_TRUE(swapped.wait(marok::test::waitLimitMilliseconds()));
    const int askedBefore = pLight->askedFrames();

    QImage drawn;
    int rendered = 0;
    const QMetaObject::Connection reading = QObject::connect(
        &m_window, &QQuickWindow::afterRendering, &m_window,
        [&] {
            if (rendered++ == 0)
                drawn = frameBufferPicture();
        },
        Qt::DirectConnection);
    switch (testCase.frame) {
    case EFrameAfterStep::TheStepsOwn: {
        bool stepped = false;
        const QMetaObject::Connection work = QObject::connect(&m_window, &QQuickWindow::afterAnimating, &m_window, [&] {
            if (!std::exchange(stepped, true))
                stepIntoNight(true);
        });
        m_window.update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return rendered > 0; }, marok::test::waitLimitMilliseconds()));
        QObject::disconnect(work);
        break;
    }
    case EFrameAfterStep::DrawnForSomethingElse:
        stepIntoNight(false);
        QObject::disconnect(reading);
        drawn = m_window.grabWindow().convertToFormat(QImage::Format_RGB32);
        break;
    case EFrameAfterStep::None:
        stepIntoNight(false);
        EXPECT_TRUE(QTest::qWaitFor([&] { return rendered > 0; }, marok::test::waitLimitMilliseconds()));
        break;
    }
    QObject::disconnect(reading);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pLight->waitsForFrame(); }, marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(pLight->askedFrames() - askedBefore, testCase.askedFrames) << "frames the light asked for";

    // Drawn once more through the item's own node update, which sets everything the node
    // draws with: a picture handed over without it looks the same, smoothing included.
    pLight->update();
    const QImage settled = m_window.grabWindow().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(m_pController->isWorldAtRest()) << "every picture drew the world itself";
    EXPECT_NE(settled, day) << "night darkens the world";
    ASSERT_EQ(drawn.size(), settled.size());
    EXPECT_EQ(drawn, settled) << "the frame after the step shows the new light";
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MapWindowPanePixelsLightStep,
    ::testing::Values(TLightStepCase{"InsideTheWindowsFrame", EFrameAfterStep::TheStepsOwn, 0},
                      TLightStepCase{"BeforeAFrameDrawnForSomethingElse", EFrameAfterStep::DrawnForSomethingElse, 0},
                      TLightStepCase{"WithNoFrameComing", EFrameAfterStep::None, 1}),
    [](const ::testing::TestParamInfo<TLightStepCase>& info) { return std::string(info.param.name); });

// A world that stopped changing is shown from the texture it was drawn into, pixel for pixel
// the picture it showed while it changed, with the light off and with the light multiplied over
// it.
class MapWindowPanePixelsAtRest
    : public MapWindowPanePixels
    , public ::testing::WithParamInterface<bool>
{
};

TEST_P(MapWindowPanePixelsAtRest, AWorldAtRestLooksAsItDidWhileItChanged)
{
    const bool light = GetParam();
    // The pointer away from the map, where a hovered field would pulse.
    QCursor::setPos(m_window.mapToGlobal(QPoint(m_window.width() + 50, m_window.height() + 50)));
    m_pController->onMapWindowExited();
    m_kit.services.pClientOptions->setBoolOption(EClientOption::LightEffectsEnabled, light);
    m_pController->onMapWindowControllerOptionsChanged();
    // The changing picture takes longer than the world's second of rest on an instrumented
    // build: the rest is held off until it is taken.
    m_pController->setWorldRestMilliseconds(marok::test::waitLimitMilliseconds());
    const QImage changing = frame();
    ASSERT_FALSE(m_pController->isWorldAtRest());

    m_pController->setWorldRestMilliseconds(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pController->isWorldAtRest(); }, marok::test::waitLimitMilliseconds()));
    const QImage resting = frame();
    save(resting, light ? QStringLiteral("world-at-rest-lit") : QStringLiteral("world-at-rest"));
    ASSERT_TRUE(m_pController->isWorldAtRest()) << "nothing in the world changed";
    ASSERT_EQ(resting.size(), changing.size());
    // The light's smooth scaling is sampled at the same fragments either way, but a software
    // rasterizer may round a channel of its product one step apart once the world below it is a
    // texture; a shifted, unlit or twice-lit world differs by far more, and without the light
    // the two are equal to the bit.
    const int tolerance = light && lightTestUsesOpenGl() ? 1 : 0;
    int differing = 0;
    for (int y = 0; y < resting.height(); ++y)
        for (int x = 0; x < resting.width(); ++x) {
            const QRgb rest = resting.pixel(x, y);
            const QRgb change = changing.pixel(x, y);
            if (rest == change)
                continue;
            ++differing;
            ASSERT_LE(std::abs(qRed(rest) - qRed(change)), tolerance) << "red at " << x << "," << y;
            ASSERT_LE(std::abs(qGreen(rest) - qGreen(change)), tolerance) << "green at " << x << "," << y;
            ASSERT_LE(std::abs(qBlue(rest) - qBlue(change)), tolerance) << "blue at " << x << "," << y;
        }
    // Rounding touches a few pixels, never the picture as a whole.
    EXPECT_LT(differing, resting.width() * resting.height() / 100);
}

INSTANTIATE_TEST_SUITE_P(Light, MapWindowPanePixelsAtRest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "LightOn" : "LightOff");
                         });

TEST_F(MapWindowPanePixels, HoveringTheLampHighlightsItAndNothingElse)
{
    m_kit.services.pClientOptions->setBoolOption(EClientOption::LightEffectsEnabled, false);
    m_pController->onMapWindowControllerOptionsChanged();
    m_pMapper->setControlScheme(marok::input::CONTROL_SCHEME_LEFT_SMART_CLICK);
    const QImage plain = frame();

    m_kit.services.pClientOptions->setBoolOption(EClientOption::MouseHighlightTarget, true);
    const QPoint lamp = fieldTopLeft(m_scenario.fields.at("lamp"));
    m_pController->onMapWindowEntered();
    QCursor::setPos(
        m_window.mapToGlobal(m_pController->getMapWindowItem()->mapToScene(lamp + QPoint(16, 16)).toPoint()));
    const QImage hovered = frame();
    save(hovered, QStringLiteral("hover-highlight"));
    ASSERT_NE(m_kit.pSession->getWorldMapRenderProvider()->getHoveredAppearanceInstance(), nullptr);
    ASSERT_EQ(hovered.size(), plain.size());

    // The lamp's sprite (and a larger one may reach a field up and left) holds every change.
    const QRect lampArea(lamp - QPoint(32, 32), QSize(64, 64));
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) == hovered.pixel(x, y))
                continue;
            ++changed;
            ASSERT_TRUE(lampArea.contains(x, y)) << "changed at " << x << "," << y;
        }
    EXPECT_GT(changed, 20) << "the highlight shows";
}

// A frame's work run by a timer asks for a frame; that frame runs the work again before it takes
// the picture, and a walk changes the picture once more. The window then draws a frame after it
// too, with the light off as with it on: a walk's frames follow each other until it ends.
TEST_F(MapWindowPanePixels, TheFrameAfterOneWhoseWorkChangedThePictureAgainIsDrawnWithTheLightOffAndOn)
{
    // The controller's wait before a still world is shown from its texture.
    constexpr int WORLD_REST_MSEC = 1000;
    struct TCase
    {
        const char* name;
        bool light;
    };
    for (const TCase& testCase : {TCase{"light off", false}, TCase{"light on", true}}) {
        SCOPED_TRACE(testCase.name);
        m_kit.services.pClientOptions->setBoolOption(EClientOption::LightEffectsEnabled, testCase.light);
        m_pController->onMapWindowControllerOptionsChanged();
        static_cast<void>(frame());
        const auto pCreatures = m_kit.pSession->getCreatureStorage();
        const auto pWalker = pCreatures->getPlayer();
        ASSERT_NE(pWalker, nullptr);
        const TWorldMapCoordinate at = pWalker->getPosition();
        m_kit.pSession->getWorldMapStorage()->startCreatureMovement(*pWalker, {at.x - 1, at.y, at.z}, at, 0, 0);
        const qint64 start = m_kit.services.pClock->currentTimestampMilliseconds();
        ASSERT_GT(pWalker->getMovementEndTime(), start + 100);
        // The time of a pixel of the step: each work below draws the walker a pixel further.
        const qint64 pixel = (pWalker->getMovementEndTime() - start) / 32 + 1;
        QSignalSpy swapped(&m_window, &QQuickWindow::frameSwapped);
        int worksInFrames = 0;
        const QMetaObject::Connection work = QObject::connect(&m_window, &QQuickWindow::afterAnimating, &m_window, [&] {
            if (worksInFrames++ > 0)
                return;
            m_kit.pSession->onPrepareNextFrameToRender(start + 2 * pixel);
            EXPECT_TRUE(m_pController->updateBeforeRenderFrame()) << "the walk changed the picture";
        });
        // The world's rest, whose change of layer would draw a frame of its own, is held off
        // while the frames are counted, however long a loaded machine takes to draw them.
        m_pController->setWorldRestMilliseconds(2 * marok::test::waitLimitMilliseconds());
        m_kit.pSession->onPrepareNextFrameToRender(start + pixel);
        ASSERT_TRUE(m_pController->updateBeforeRenderFrame()) << "the walk changed the picture";
        EXPECT_TRUE(QTest::qWaitFor([&] { return swapped.count() >= 2; }, marok::test::waitLimitMilliseconds()))
            << swapped.count() << " frames swapped, " << worksInFrames << " frames began";
        EXPECT_FALSE(m_pController->isWorldAtRest());
        m_pController->setWorldRestMilliseconds(WORLD_REST_MSEC);
        QObject::disconnect(work);
        // The step ends before the next case.
        m_kit.pSession->onPrepareNextFrameToRender(pWalker->getMovementEndTime());
        ASSERT_FALSE(pWalker->isMoving());
    }
}

}  // namespace mapwindowlight_test
