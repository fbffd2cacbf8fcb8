#pragma once

#include "gamewindow/mapwindow/mapwindowpart.h"

#include "kitsession.h"
#include "main/messagecapture.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSize>

#include <functional>
#include <memory>

class QQuickItem;

namespace marok::gamewindow {
class TMapWindowOverlays;
}
namespace marok::renderer {
class TSpriteTextureProvider;
}
namespace marok::sprites {
class TSpriteResolver;
}

namespace marok::test {

// The creatures of the frame reference's map.
namespace referencecreatures {
constexpr quint32 PLAYER = 0x10000001;
constexpr quint32 RAT = 0x40000010;
constexpr quint32 WOLF = 0x40000011;
}  // namespace referencecreatures

// The map window pane as the client makes it, with its overlays, in a shown window (software
// scene graph, or OpenGL under Xvfb with MAROK_TEST_SCENEGRAPH=gl), over a session of the asset
// kit fed through its receive road.
class TOverlayPane
{
public:
    static bool openGlRequested();
    // Once per test program, before the first pane.
    static void prepare();

    explicit TOverlayPane(const QSize& windowSize = QSize(1000, 760));
    ~TOverlayPane();

    bool isReady() const { return m_pPart != nullptr && m_kitSession.isLoaded(); }
    // The login and the map of the frame reference, then the session goes to the pane.
    bool feedReferenceMap();
    bool feed(const QByteArray& body) { return m_kitSession.pFeeder->feed(body); }
    void connectSession(bool connected);

    // One frame of the session and the map window, 10 ms after the previous one on the session's
    // clock.
    void frame();
    // Moves the session's clock on without a frame.
    void advanceClock(qint64 milliseconds);
    // Frames until the condition holds or the wait limit passes.
    bool framesUntil(const std::function<bool()>& condition);
    QImage grab();
    void saveScreenshot(const QImage& image, const QString& name) const;

    TGameSessionDouble& session() { return *m_kitSession.pSession; }
    std::shared_ptr<TGameSessionDouble> sessionPointer() { return m_kitSession.pSession; }
    marok::gamewindow::TMapWindowOverlays& overlays() const;
    QQuickItem* pane() const { return m_pPane; }
    QQuickWindow& window() { return m_window; }
    QQuickItem* mapWindow() const;
    QQmlEngine& engine() { return m_engine; }
    std::shared_ptr<marok::config::TClientOptions> clientOptions() const
    {
        return m_kitSession.services.pClientOptions;
    }
    TMessageCapture& capture() { return m_capture; }

private:
    TMessageCapture m_capture;
    TKitSession m_kitSession{100};
    std::shared_ptr<marok::sprites::TSpriteResolver> m_pResolver;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<marok::renderer::TSpriteTextureProvider> m_pTextureProvider;
    QQuickItem* m_pPane = nullptr;
    std::unique_ptr<marok::gamewindow::TMapWindowPart> m_pPart;
    qint64 m_clock = 1250;
};

}  // namespace marok::test
