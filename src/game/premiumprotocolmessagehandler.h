#pragma once

#include "game/premiumfeature.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::protobuf::protocol {
class GameserverMessagePlayerDataBasic;
class GameserverMessagePremiumTrigger;
}  // namespace marok::protobuf::protocol

namespace marok::game {

class TPremiumTimeStorage;

// Keeps the premium state and the premium features in step with the server.
class TPremiumProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TPremiumProtocolMessageHandler(QObject* pParent = nullptr);
    ~TPremiumProtocolMessageHandler() override;

    // The client's premium time storage; an empty pointer detaches it.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<marok::game::TPremiumTimeStorage> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handlePlayerDataBasicMessage(
        const marok::protobuf::protocol::GameserverMessagePlayerDataBasic& Message);
    virtual void handlePremiumTriggerMessage(const marok::protobuf::protocol::GameserverMessagePremiumTrigger& Message);

Q_SIGNALS:
    void newPremiumFeatureList(const std::vector<marok::game::EPremiumFeature>& PremiumFeatureList);

private:
    std::shared_ptr<TPremiumTimeStorage> m_pPremiumTimeStorage;
};

}  // namespace marok::game
