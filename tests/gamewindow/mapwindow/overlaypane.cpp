/*
 * Runs the real map window pane in a shown window and drives it one frame at a time over a fed
 * asset-kit session. prepare() settles the renderer and the resources before a pane exists; the
 * constructor then loads the QML, shows the window and builds the part on the pane.
 * feedReferenceMap() fills the session, and connectSession() hands it to the part. From there
 * frame() is the heart: it moves the shared clock, lets the session prepare the frame and then
 * updates the part. framesUntil() and grab() are both built on it.
 */
#include "overlaypane.h"

#include "assets/assetloadingroad.h"
#include "config/rendererchoice.h"
#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/mapwindowoverlays.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "input/mouseinputmapper.h"
#include "renderer/spritetextureprovider.h"
#include "renderer/worldmaprenderprovider.h"
#include "shared/product/imageproviders.h"
#include "sprites/spriteresolver.h"

#include "clientqmlsetup.h"
#include "main/checkoutpaths.h"
#include "main/quickviewfixture.h"
#include "main/scenegrab.h"
#include "main/testwaits.h"
#include "worldmapframereference.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QResource>
#include <QTest>

#include <gtest/gtest.h>

namespace marok::test {

// Only the exact value "gl" selects OpenGL; an unset variable or another value means software.
bool TOverlayPane::openGlRequested()
{
    return qgetenv("MAROK_TEST_SCENEGRAPH") == "gl";
}

void TOverlayPane::prepare()
{
    const bool gl = openGlRequested();
    // Qt takes the back-end only before the first scene graph starts. The client's renderer
    // follows the same flag, so both agree.
    QQuickWindow::setSceneGraphBackend(gl ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software);
    marok::config::setActiveRenderer(gl ? marok::config::EQtRenderer::OpenGL : marok::config::EQtRenderer::Software);
    QResource::registerResource(marok::test::graphicsResourcesFile());
    marok::client::test::prepareClientQml();
    // Speech bubbles carry translated captions.
    EXPECT_TRUE(marok::test::installClientTranslation());
}

TOverlayPane::TOverlayPane(const QSize& windowSize)
{
    marok::shared::registerImageProviders(&m_engine);
    // Without a loaded kit there is no resolver, and isReady() reports false. The context property
    // has to be set before the component is created, because its bindings run during creation.
    if (m_kitSession.isLoaded()) {
        m_pResolver = std::make_shared<marok::sprites::TSpriteResolver>(m_kitSession.pRoad->m_pSpritesheetManager,
                                                                        nullptr);
        m_pTextureProvider = std::make_unique<marok::renderer::TSpriteTextureProvider>(&m_window, m_pResolver);
        m_engine.rootContext()->setContextProperty(QStringLiteral("SpriteTextureProvider"), m_pTextureProvider.get());
    }
    m_window.resize(windowSize);
    m_window.setColor(Qt::black);
    QQmlComponent component(&m_engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    m_pPane = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(m_pPane, nullptr) << component.errorString().toStdString();
    // Leaves m_pPart null, which isReady() reports.
    if (m_pPane == nullptr)
        return;
    m_pPane->setParentItem(m_window.contentItem());
    m_pPane->setSize(QSizeF(windowSize));
    m_window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    m_pPart = std::make_unique<marok::gamewindow::TMapWindowPart>(
        marok::gamewindow::TFeaturePartContext{&m_engine, m_window.contentItem(), m_window.contentItem(), nullptr},
        m_pPane, m_kitSession.services.pClientOptions, std::make_shared<marok::input::TMouseInputToGameActionMapper>());
}

TOverlayPane::~TOverlayPane()
{
    // The part works on the pane, so it goes first. The pane needs its own delete because a visual
    // parent does not own its child items.
    m_pPart.reset();
    delete m_pPane;
    // Items the overlays let go with deleteLater, while the engine they refer to lives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_window.close();
}

bool TOverlayPane::feedReferenceMap()
{
    const TWorldMapFrameReference reference = loadWorldMapFrameReference();
    if (reference.events.size() != 4)
        return false;
    return feed(reference.loginBody) && m_kitSession.pFeeder->feedEvent(reference.events[0].toObject());
}

void TOverlayPane::connectSession(bool connected)
{
    m_pPart->connectToGameSession(connected ? m_kitSession.pSession : nullptr);
}

void TOverlayPane::frame()
{
    // The clock starts at 1250, so the first frame is prepared for 1260.
    advanceClock(10);
    m_kitSession.pSession->onPrepareNextFrameToRender(m_clock);
    m_pPart->updateBeforeRenderFrame();
}

void TOverlayPane::advanceClock(qint64 milliseconds)
{
    m_clock += milliseconds;
    m_kitSession.services.pClock->setMilliseconds(m_clock);
}

bool TOverlayPane::framesUntil(const std::function<bool()>& condition)
{
    // Each poll is one frame, so the session's time follows the number of polls and not the real
    // wait: five polls are 50 ms.
    return QTest::qWaitFor(
        [&] {
            frame();
            return condition();
        },
        waitLimitMilliseconds());
}

QImage TOverlayPane::grab()
{
    // The frame's sprites decode on the pool first.
    frame();
    for (const auto& record : *m_kitSession.pSession->getWorldMapRenderProvider()->getSortedSpriteRecords())
        EXPECT_TRUE(QTest::qWaitFor([&] { return m_pResolver->resolve(*record.m_pSpriteInfo) != nullptr; },
                                    waitLimitMilliseconds()));
    // Each pass gives queued repaints 50 ms of event handling. With the frame above, a grab moves
    // the session's clock by 30 ms.
    for (int pass = 0; pass < 2; ++pass) {
        frame();
        QTest::qWait(50);
    }
    return grabSceneImage(m_window, *m_pPane, openGlRequested());
}

void TOverlayPane::saveScreenshot(const QImage& image, const QString& name) const
{
    const QString directory = marok::test::buildPath(QStringLiteral("tests/screenshots/mapwindowoverlays"));
    QDir().mkpath(directory);
    image.save(QStringLiteral("%1/%2-%3.png")
                   .arg(directory, name, openGlRequested() ? QStringLiteral("gl") : QStringLiteral("software")));
}

marok::gamewindow::TMapWindowOverlays& TOverlayPane::overlays() const
{
    // Needs a ready pane, since part and controller are used unchecked.
    return *m_pPart->controller()->getOverlays();
}

QQuickItem* TOverlayPane::mapWindow() const
{
    return m_pPart->controller()->getMapWindowItem();
}

}  // namespace marok::test
