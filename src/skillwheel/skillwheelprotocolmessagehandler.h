#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::skillwheel {
class TSkillWheelStorage;
}
namespace marok::protobuf::protocol {
class GameclientMessageApplySkillGrid;
class GameclientMessageOpenCyclopediaCharacterInfo;
class GameclientMessageRequestSkillGrid;
class GameserverMessageResourceBalance;
class GameserverMessageSkillGrid;
}  // namespace marok::protobuf::protocol

namespace marok::skillwheel {

// Keeps the skill wheel in step with the server and sends the player's grid.
class TSkillWheelProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TSkillWheelProtocolMessageHandler(std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage,
                                               QObject* pParent = nullptr);
    ~TSkillWheelProtocolMessageHandler() override;

    std::shared_ptr<TSkillWheelStorage> getSkillWheelStorage() const { return m_pSkillWheelStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleSkillGridMessage(const marok::protobuf::protocol::GameserverMessageSkillGrid& Message);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendRequestSkillGrid(const marok::protobuf::protocol::GameclientMessageRequestSkillGrid& Message);
    void sendApplySkillGrid(const marok::protobuf::protocol::GameclientMessageApplySkillGrid& Message);
    void sendRequestSkillGridViaCyclopedia(
        const marok::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& Message);

private:
    std::shared_ptr<TSkillWheelStorage> m_pSkillWheelStorage;
};

}  // namespace marok::skillwheel
