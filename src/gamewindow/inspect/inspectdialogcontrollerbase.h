#pragma once

#include "game/inspectobjectdata.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>

#include <memory>
#include <vector>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
class IGameActionContext;
}  // namespace marok::gameactions

namespace marok::gamewindow {

class TInspectObjectQMLData;

// What the object and the player inspection dialogs share: the entries they show, owned here,
// the session and its connections, and the drawing option of their pictures.
class TInspectDialogControllerBase : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> inspectObjectList READ getInspectObjectList NOTIFY inspectObjectListChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering CONSTANT)

public:
    TInspectDialogControllerBase(std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                                 QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TInspectDialogControllerBase() override;

    QList<QObject*> getInspectObjectList() const { return m_inspectObjectList; }
    bool getClientSettingSmoothFiltering() const;
    // The entry at the row; null outside the list.
    TInspectObjectQMLData* entry(int row) const;
    int entryCount() const { return m_inspectObjectList.size(); }

Q_SIGNALS:
    void inspectObjectListChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

protected:
    // Empties the list and announces it before the entries go, so that no view reads a deleted
    // one.
    void clearInspectObjectList();
    void setInspectObjectList(QList<QObject*> entries);
    void publishCopy(const QString& text);

    const std::shared_ptr<marok::game::IGameSession>& gameSession() const { return m_pGameSession; }
    void setGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    ::shared::TQtConnectionManager& sessionConnections() { return m_sessionConnections; }

private:
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
    QList<QObject*> m_inspectObjectList;
};

}  // namespace marok::gamewindow
