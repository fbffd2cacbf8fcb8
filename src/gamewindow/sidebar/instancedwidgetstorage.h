#pragma once

#include "gamewindow/sidebar/sidebarid.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "gamewindow/sidebar/sidebarwidgettype.h"
#include "shared/clock/timeunits.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class QQuickItem;

namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game

namespace marok::gamewindow {

class TSidebarManager;

// The sidebar widgets of one kind that exist once per instance number, such as battle lists and
// container windows: it opens an instance into a sidebar, closes it on its own request once the
// event loop turns, keeps every instance on the current session, and tells when one is gone.
// The widgets manager drives every such storage its feature registers through the virtual
// functions: the session, each frame, the premium time, the game actions, closing them all.
class TInstancedWidgetStorage : public QObject
{
    Q_OBJECT

public:
    using TInstance = quint8;
    using TWidgets = std::map<TInstance, std::unique_ptr<TSidebarWidgetControllerBase>>;

    TInstancedWidgetStorage(std::shared_ptr<TSidebarManager> pSidebarManager, QQuickItem* pGameWindowQuickItem);
    ~TInstancedWidgetStorage() override;

    virtual void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // Closes every instance without a signal; with `saveFirst` each stores its options before.
    virtual void closeAllInstances(bool saveFirst);
    virtual void updateEveryFrame(::shared::TMilliseconds timestamp);
    virtual void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    const TWidgets& openWidgets() const { return m_widgets; }
    // The open instances, ascending; a copy that stays valid while instances close.
    std::vector<TInstance> openInstanceIds() const;
    // Null when the instance is not open.
    TSidebarWidgetControllerBase* openWidget(TInstance instance) const;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // An instance closed on its own request.
    void instanceRemoved(quint8 Instance);
    // A kind the other widgets follow became visible or was hidden.
    void widgetVisible(marok::gamewindow::EWidgetType WidgetType);
    void widgetHidden(marok::gamewindow::EWidgetType WidgetType);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

protected:
    // Creates the instance, hooked to this storage and the session, without a sidebar, unless
    // it is open; null when it was open already.
    TSidebarWidgetControllerBase* createInstance(
        TInstance instance, const std::function<std::unique_ptr<TSidebarWidgetControllerBase>()>& create);
    // Creates and places the instance unless it is open; null when it was open already.
    TSidebarWidgetControllerBase* openInstance(
        TInstance instance, TSidebarID sidebarId,
        const std::function<std::unique_ptr<TSidebarWidgetControllerBase>()>& create);
    // Keeps a widget that the subclass built and connected itself, and places it. The instance
    // must not be open.
    TSidebarWidgetControllerBase* adoptInstance(TInstance instance, TSidebarID sidebarId,
                                                std::unique_ptr<TSidebarWidgetControllerBase> pWidget);
    // Closes the instance without a signal; false when it was not open.
    bool closeInstanceQuietly(TInstance instance);
    void closeInstance(TInstance instance);

    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    QQuickItem* m_pGameWindowQuickItem = nullptr;
    std::shared_ptr<game::IGameSession> m_pGameSession;

private:
    TWidgets m_widgets;
};

}  // namespace marok::gamewindow
