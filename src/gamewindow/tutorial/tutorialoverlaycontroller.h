#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/tutorial/tutorialoverlayitems.h"

#include <QPointer>
#include <QRectF>

#include <map>
#include <memory>
#include <vector>

namespace marok::gameactions {
class IGameAction;
}
namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

// While the tutorial runs, points the player at the interface's tutorial markers: a highlight
// with the step's hint over each visible marker, areas that swallow the mouse everywhere else,
// and an animated mouse between two markers. The keyboard is off meanwhile. The markers are
// searched again every frame, so the overlay follows widgets and dialogs as they move, open and
// close.
class TTutorialOverlayController : public TDialogControllerBase
{
    Q_OBJECT

public:
    static const QUrl OVERLAY_ITEM_URL;
    static const QUrl MOUSE_FILTER_URL;
    static const QUrl MOUSE_TRAIL_URL;

    // The overlay's items go under `pOverlayParentItem`; markers are searched below `pRootItem`.
    TTutorialOverlayController(QQmlEngine* pEngine, QQuickItem* pOverlayParentItem, QQuickItem* pRootItem,
                               std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager);
    ~TTutorialOverlayController() override;

    // The trail's item and controller; the overlay's other items follow the markers.
    void createDialogItem() override;
    // Rebuilds the highlights and filter areas from the markers visible now; nothing while
    // tutorial mode is off. A value is written to an item only when it changed.
    void updateOverlayItems();

    // The session ended: its tutorial's hints, trail and mode go with it.
    void forgetTutorial();

    bool tutorialModeEnabled() const { return m_tutorialModeEnabled; }
    const std::map<int, std::shared_ptr<TTutorialOverlayItemController>>& overlayItems() const
    {
        return m_overlayItems;
    }
    const std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>>& mouseFilters() const
    {
        return m_mouseFilters;
    }
    const std::shared_ptr<TTutorialOverlayMouseTrailAnimationController>& mouseTrail() const { return m_pMouseTrail; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void onMouseFilterAreaEntered();
    void onMouseFilterAreaExited();

private:
    void setTutorialModeEnabled(bool enabled);
    void forgetHints();
    void setEventFilterTutorialFlag(bool active);
    QRectF overlayRectangleOf(const QQuickItem& item) const;
    void updateMouseFilters(const std::vector<QRectF>& areas);
    // Null, logged, when the QML cannot be made.
    QQuickItem* createOverlayQuickItem(const QUrl& url);

    QPointer<QQuickItem> m_pOverlayParentItem;
    QPointer<QQuickItem> m_pRootItem;
    std::shared_ptr<marok::input::TEventFilterManager> m_pEventFilterManager;
    bool m_tutorialModeEnabled = false;
    std::map<int, QPointer<QQuickItem>> m_markerItems;
    // The control that leaves the tutorial, which the mouse filters leave free.
    QPointer<QQuickItem> m_pWayOut;
    std::map<int, std::shared_ptr<TTutorialOverlayItemController>> m_overlayItems;
    std::map<int, TTutorialMarkerHint> m_hints;
    int m_mouseTrailSourceId = 0;
    int m_mouseTrailDestinationId = 0;
    int m_mouseTrailAnimationType = 0;
    std::shared_ptr<TTutorialOverlayMouseTrailAnimationController> m_pMouseTrail;
    std::vector<std::shared_ptr<TTutorialOverlayMouseFilterController>> m_mouseFilters;
};

}  // namespace marok::gamewindow
