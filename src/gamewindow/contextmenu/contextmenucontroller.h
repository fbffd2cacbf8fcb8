#pragma once

#include "input/gameaction.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

// The name under which marok::gamewindow::TContextMenuController sets itself as a property of the QML
// engine's root context.
extern const QString CONTEXT_MENU_CONTROLLER_PROPERTY_NAME;

// Shows the context menus of the game window over the window's content item. The menus join
// this class with the user interface; so far it publishes nothing and ignores what it receives.
class TContextMenuController : public QObject
{
    Q_OBJECT

public:
    TContextMenuController(QQmlEngine* pEngine, QQuickItem* pContentItem,
                           std::shared_ptr<marok::input::TEventFilterManager> pEventFilterManager,
                           QObject* pParent = nullptr);
    // Leaves no root-context property pointing at it.
    ~TContextMenuController() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    QPointer<QQmlEngine> m_pEngine;
    QPointer<QQuickItem> m_pContentItem;
    std::shared_ptr<marok::input::TEventFilterManager> m_pEventFilterManager;
};

// The process-wide context-menu controller that every controller showing a context menu
// reads; empty until the game client's user interface starts, cleared when the client goes.
extern std::shared_ptr<TContextMenuController> contextMenuControllerInstance;

}  // namespace marok::gamewindow
