#pragma once

#include "appearances/appearanceinstanceuniqueid.h"
#include "creatures/creature.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class TGenericEnterTextDialogController;

// Asks for a hireling's new name when the server requests it, and sends a non-empty name back
// with the ids of the latest request.
class THirelingNameChangeController : public QObject
{
    Q_OBJECT

public:
    // The longest name the dialog takes.
    static constexpr int MAX_NAME_LENGTH = 30;

    THirelingNameChangeController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~THirelingNameChangeController() override;

    // The primary session; an open dialog closes without sending anything.
    virtual void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) { setGameSession(pGameSession); }

    TGenericEnterTextDialogController& enterTextDialog() const { return *m_pEnterTextDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void onShowHirelingNameChangeConfiguration(marok::creatures::TCreatureID CreatureID,
                                                       marok::appearances::TAppearanceInstanceUniqueID ObjectID);

private:
    void onNameEntered(const QString& name);

    std::shared_ptr<TGenericEnterTextDialogController> m_pEnterTextDialog;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    creatures::TCreatureID m_creatureId = 0;
    appearances::TAppearanceInstanceUniqueID m_objectId = 0;
    QString m_hirelingName;
};

using THirelingNameChangePart = TControllerPart<THirelingNameChangeController>;

// The name change the server opens for a hireling, publishing to the client's router.
std::unique_ptr<THirelingNameChangePart> createHirelingNameChangePart(const TFeaturePartContext& context);

}  // namespace marok::gamewindow
