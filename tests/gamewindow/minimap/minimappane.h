#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include "kitsession.h"
#include "main/messagecapture.h"

#include <QImage>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include <memory>
#include <vector>

class QQuickItem;

namespace marok::gameactions {
class IGameAction;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}
namespace marok::minimap {
class TMinimapGameActionProvider;
class TMinimapMarkerOverlayController;
class TMinimapMarkerRenderProvider;
class TMinimapMarkerStorage;
class TMinimapQuickItem;
class TMinimapRenderProvider;
class TMinimapTileStorage;
class TMinimapVisibleArea;
}  // namespace marok::minimap

namespace marok::test {

// The sidebar minimap as its panel will hold it: a "Minimap" item named "minimap" and the marker
// overlay "minimapMarkerOverlay" in a shown 180 x 180 window (software scene graph, or OpenGL
// under Xvfb with MAROK_TEST_SCENEGRAPH=gl), over the client's tile and marker storages, which a
// session of the asset kit feeds. It plays the sidebar minimap controller: it builds the visible
// area and the providers, repaints, and turns clicks into actions by the classic bindings.
class TMinimapPane
{
public:
    static constexpr int SIZE = 180;

    static bool openGlRequested();
    // Once per test program, before the first pane.
    static void prepare();

    TMinimapPane();
    ~TMinimapPane();

    bool isReady() const { return m_pItem != nullptr && m_pOverlay != nullptr && m_kitSession.isLoaded(); }
    // The login body, then the steps of the map reference up to the named one.
    bool feedReferenceUpTo(const QString& stepName);
    // One server body through the session's receive road.
    bool feed(const QByteArray& body) { return m_kitSession.pFeeder->feed(body); }

    // Centre and zoom of the view; then a repaint and a marker update, as the controller does.
    void showAround(const marok::worldmap::TWorldMapCoordinate& centre);
    void refresh();
    QImage grab();
    void saveScreenshot(const QImage& image, const QString& name) const;

    // A click at the item's pixel: the action the bindings pick, or the context menu's entries
    // when they pick the menu (empty when nothing is picked).
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> click(int x, int y, Qt::MouseButton button,
                                                                        Qt::KeyboardModifiers modifiers);

    marok::minimap::TMinimapQuickItem& item() const { return *m_pItem; }
    QQuickItem* overlayItem() const { return m_pOverlayItem; }
    marok::minimap::TMinimapMarkerOverlayController& overlay() const { return *m_pOverlay; }
    marok::minimap::TMinimapVisibleArea& area() const { return *m_pArea; }
    marok::minimap::TMinimapTileStorage& tiles() const { return *m_pTiles; }
    const std::shared_ptr<marok::minimap::TMinimapMarkerStorage>& markers() const { return m_pMarkers; }
    QQuickWindow& window() { return m_window; }
    QQmlEngine& engine() { return m_engine; }
    TMessageCapture& capture() { return m_capture; }

private:
    TMessageCapture m_capture;
    TKitSession m_kitSession;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::shared_ptr<marok::minimap::TMinimapTileStorage> m_pTiles;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers;
    std::shared_ptr<marok::minimap::TMinimapVisibleArea> m_pArea;
    std::shared_ptr<marok::minimap::TMinimapRenderProvider> m_pRenderProvider;
    std::shared_ptr<marok::minimap::TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::unique_ptr<marok::minimap::TMinimapGameActionProvider> m_pActionProvider;
    std::unique_ptr<marok::input::TMouseInputToGameActionMapper> m_pMapper;
    QQuickItem* m_pRoot = nullptr;
    marok::minimap::TMinimapQuickItem* m_pItem = nullptr;
    QQuickItem* m_pOverlayItem = nullptr;
    std::unique_ptr<marok::minimap::TMinimapMarkerOverlayController> m_pOverlay;
};

// The colour the minimap shows for a colour code.
QColor minimapColourOfCode(int code);

}  // namespace marok::test
