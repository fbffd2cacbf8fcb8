#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

#include <memory>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// A button of the button bar that another feature owns: it publishes the feature's game
// actions, follows the primary session and may draw the player's eye with a highlight.
class TSidebarButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool highlighted READ isHighlighted NOTIFY changed)

public:
    TSidebarButtonController();
    ~TSidebarButtonController() override;

    // Nothing calls for attention until the feature says so.
    virtual bool isHighlighted() const { return false; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void changed();

public Q_SLOTS:
    // The session, or none; a derived button drops what it connected to the last one first.
    virtual void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);

protected:
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
};

}  // namespace marok::gamewindow
