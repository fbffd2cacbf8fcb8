#pragma once

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageUseOnCreature;
class GameclientMessageUseTwoObjects;
}  // namespace marok::protobuf::protocol
namespace marok::protocol {
class TGameActionContextHelper;
}

namespace marok::gameactions {
class IGameAction;
class TGameActionTargetSelected;
class TGameActionUseOnCreature;
class TGameActionUseWith;
}  // namespace marok::gameactions

namespace marok::input {

// Carries out using one object on another or on a creature, including the two-step flow in
// which the player picks the object first and the target afterwards.
class TUseWithGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUseWithGameActionHandler(std::shared_ptr<marok::protocol::TGameActionContextHelper> pContextHelper,
                                       QObject* pParent = nullptr);
    ~TUseWithGameActionHandler() override;

    // The use-with action that waits for its target; empty when none does.
    std::shared_ptr<gameactions::TGameActionUseWith> getPendingUseWith() const { return m_pPendingUseWith; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendUseTwoObjects(const marok::protobuf::protocol::GameclientMessageUseTwoObjects& Message);
    void sendUseOnCreature(const marok::protobuf::protocol::GameclientMessageUseOnCreature& Message);

private:
    void handleUseWith(const std::shared_ptr<gameactions::TGameActionUseWith>& pAction);
    void handleTargetSelected(const gameactions::TGameActionTargetSelected& action);
    void handleUseOnCreature(const gameactions::TGameActionUseOnCreature& action);

    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pContextHelper;
    std::shared_ptr<gameactions::TGameActionUseWith> m_pPendingUseWith;
};

}  // namespace marok::input
