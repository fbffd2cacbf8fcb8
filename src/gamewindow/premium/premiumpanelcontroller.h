#pragma once

#include "game/premiumfeature.h"
#include "gamewindow/panels/gameactionpanelcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace marok::game {
class IGameSession;
class TPremiumMessage;
class TPremiumMessageRenewPremium;
class TPremiumTimeStorage;
}  // namespace marok::game

namespace marok::gamewindow {

// The premium panel's controller, a fixed panel of the first right sidebar. So far it keeps the
// benefit messages, with the renewal reminder counting the premium days left, and the messages
// of the server's last premium trigger.
class TPremiumPanelController : public TGameActionPanelController
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> triggeredMessages READ triggeredMessages NOTIFY triggeredMessagesChanged)

public:
    explicit TPremiumPanelController(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage,
                                     QObject* pParent = nullptr);
    ~TPremiumPanelController() override;

    // Every benefit by its feature value, the renewal reminder under its own.
    const std::map<quint8, std::shared_ptr<marok::game::TPremiumMessage>>& getPremiumMessages() const
    {
        return m_premiumMessages;
    }
    marok::game::TPremiumMessageRenewPremium& getRenewPremiumMessage() const { return *m_pRenewPremiumMessage; }
    // The messages of the last trigger, in its order.
    QList<QObject*> triggeredMessages() const;

public Q_SLOTS:
    // Follows this session's premium triggers instead of the previous one's; none follows none.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession) override;
    void onNewPremiumFeatureList(const std::vector<marok::game::EPremiumFeature>& PremiumFeatureList);
    void onPremiumTimeChanged();

Q_SIGNALS:
    void triggeredMessagesChanged();
    void remainingPremiumDaysChanged();

private:
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::map<quint8, std::shared_ptr<marok::game::TPremiumMessage>> m_premiumMessages;
    std::shared_ptr<marok::game::TPremiumMessageRenewPremium> m_pRenewPremiumMessage;
    std::vector<std::shared_ptr<marok::game::TPremiumMessage>> m_triggeredMessages;
    ::shared::TQtConnectionManager m_sessionConnections;
};

}  // namespace marok::gamewindow
