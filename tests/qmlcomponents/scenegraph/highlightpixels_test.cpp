// A highlighted sprite as OpenGL draws it with our highlight shader (run under Xvfb): the
// highlight colour laid over the sprite by the pulse, the whole times the inherited opacity, so
// that a fading sprite keeps its highlight; beside a plain sprite under the same opacity. Without
// the shader's sources the sprite is drawn plain.

#include "qmlcomponents/scenegraph/scenegraphdrawcommandsrendererquickitem.h"

#include "config/rendererchoice.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetextureprovider.h"
#include "shared/highlightpulse.h"

#include "main/checkoutpaths.h"
#include "main/messagecapture.h"
#include "main/testwaits.h"
#include "texturefakes.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using marok::renderer::IScenegraphDrawCommand;
using marok::test::textures::TNumberIdentifier;

constexpr QRgb SPRITE_FILL = 0xff336699;

// Draws the tree the test gives it.
class TFixedTreeItem : public marok::qmlcomponents::TScenegraphDrawCommandsRendererQuickItem
{
public:
    std::unique_ptr<IScenegraphDrawCommand>& getScenegraphDrawCommands() override { return pTree; }

    std::unique_ptr<IScenegraphDrawCommand> pTree;
};

std::unique_ptr<IScenegraphDrawCommand> sprite(const QRect& target, int highlightMode)
{
    auto pCommand = std::make_unique<marok::renderer::TSpriteScenegraphDrawCommand>(
        std::make_unique<TNumberIdentifier>(1), target);
    pCommand->setHighlightMode(highlightMode);
    return pCommand;
}

// `colour` times `opacity` over black, channel by channel.
QColor faded(const QColor& colour, double opacity)
{
    return QColor(int(std::lround(colour.red() * opacity)), int(std::lround(colour.green() * opacity)),
                  int(std::lround(colour.blue() * opacity)));
}

void expectNear(const QImage& image, const QPoint& pixel, const QColor& expected, const char* what)
{
    const QColor actual = image.pixelColor(pixel);
    EXPECT_LE(std::abs(actual.red() - expected.red()), 2)
        << what << ": " << actual.name().toStdString() << " not " << expected.name().toStdString();
    EXPECT_LE(std::abs(actual.green() - expected.green()), 2) << what;
    EXPECT_LE(std::abs(actual.blue() - expected.blue()), 2) << what;
}

// The graphics resource file for as long as it lives: the process's resources must not lend the
// shader's sources to a later case.
class TGraphicsResources
{
public:
    TGraphicsResources()
        : m_registered(QResource::registerResource(marok::test::graphicsResourcesFile()))
    {
    }
    ~TGraphicsResources()
    {
        if (m_registered)
            QResource::unregisterResource(marok::test::graphicsResourcesFile());
    }
    TGraphicsResources(const TGraphicsResources&) = delete;
    TGraphicsResources& operator=(const TGraphicsResources&) = delete;

    bool isRegistered() const { return m_registered; }

private:
    bool m_registered;
};

// Highlighted sprites (red at half strength, the pulse) at opacity 0.5 and 1, and the plain
// sprite at opacity 0.5, as OpenGL draws them; saved under `screenshotName`.
QImage drawHighlightedAndPlainSprites(const QString& screenshotName)
{
    QQuickWindow::setSceneGraphBackend(QSGRendererInterface::OpenGL);
    marok::config::setActiveRenderer(marok::config::EQtRenderer::OpenGL);
    marok::shared::highlightPulseOpacity.store(0.5f);

    QQuickWindow window;
    window.setColor(Qt::black);
    window.resize(96, 64);
    auto pResolver = std::make_shared<marok::test::textures::TFakeResolver>();
    pResolver->add(1, QSize(32, 32), SPRITE_FILL);
    marok::renderer::TSpriteTextureProvider provider(&window, pResolver);
    QQmlEngine engine;
    engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), &provider);
    TFixedTreeItem item;
    QQmlEngine::setContextForObject(&item, engine.rootContext());

    auto pHalf = std::make_unique<marok::renderer::TOpacityScenegraphDrawCommand>(0.5f);
    pHalf->addChild(sprite(QRect(0, 0, 32, 32), 2));
    pHalf->addChild(sprite(QRect(32, 0, 32, 32), 0));
    auto pRoot = marok::renderer::makeDrawCommandWithChilds();
    pRoot->addChild(std::move(pHalf));
    pRoot->addChild(sprite(QRect(64, 0, 32, 32), 2));
    item.pTree = std::move(pRoot);
    item.setSize(QSizeF(96, 64));
    item.setParentItem(window.contentItem());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        ADD_FAILURE() << "the window never showed";
        return QImage();
    }
    QTest::qWait(100);
    const QImage image = window.grabWindow().convertToFormat(QImage::Format_RGB32);
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/qmlcomponents"));
    QDir().mkpath(directory);
    image.save(directory + QLatin1Char('/') + screenshotName);
    window.close();
    return image;
}

TEST(HighlightPixels, TheHighlightIsLaidOverByThePulseAndFadesWithTheOpacity)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "the highlight shader needs OpenGL: its own ctest entry runs this under Xvfb";
    const TGraphicsResources resources;
    ASSERT_TRUE(resources.isRegistered());
    const QImage image = drawHighlightedAndPlainSprites(QStringLiteral("highlight-opacity-gl.png"));
    ASSERT_FALSE(image.isNull());

    const QColor fill = QColor::fromRgb(SPRITE_FILL);
    const QColor highlighted((fill.red() + 255) / 2, fill.green() / 2, fill.blue() / 2);
    expectNear(image, QPoint(16, 16), faded(highlighted, 0.5), "highlight at opacity 0.5");
    expectNear(image, QPoint(48, 16), faded(fill, 0.5), "plain sprite at opacity 0.5");
    expectNear(image, QPoint(80, 16), highlighted, "highlight at opacity 1");
    expectNear(image, QPoint(48, 48), QColor(Qt::black), "background");
}

// A map drawn without the client's graphics (before they are registered, or by a part that never
// registers them) has no highlight shader: Qt used to end the process for its empty program the
// first time the pointer rested on an object.
TEST(HighlightPixels, WithoutTheGraphicsResourcesAHighlightedSpriteIsDrawnPlainAndTheGapLogged)
{
    if (qgetenv("MAROK_TEST_SCENEGRAPH") != "gl")
        GTEST_SKIP() << "the highlight shader needs OpenGL: its own ctest entry runs this under Xvfb";
    ASSERT_FALSE(QFile::exists(QStringLiteral(":/shaders/worldmap-highlight.vsh")));
    marok::test::TMessageCapture capture;
    const QImage image = drawHighlightedAndPlainSprites(QStringLiteral("highlight-without-shader-gl.png"));
    ASSERT_FALSE(image.isNull());

    const QColor fill = QColor::fromRgb(SPRITE_FILL);
    expectNear(image, QPoint(16, 16), faded(fill, 0.5), "highlighted sprite at opacity 0.5, drawn plain");
    expectNear(image, QPoint(48, 16), faded(fill, 0.5), "plain sprite at opacity 0.5");
    expectNear(image, QPoint(80, 16), fill, "highlighted sprite at opacity 1, drawn plain");
    expectNear(image, QPoint(48, 48), QColor(Qt::black), "background");
    EXPECT_EQ(capture.messages(QtCriticalMsg).filter(QStringLiteral(":/shaders/worldmap-highlight.vsh")).size(), 1)
        << capture.messages(QtCriticalMsg).join(QLatin1Char('\n')).toStdString();
}

}  // namespace
