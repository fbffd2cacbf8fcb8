#pragma once

#include "gameactions/dialogactions.h"

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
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

// Keeps the skill wheel in step with the server: a grid from the server becomes the dialog's
// action, the unspent points go to the storage, and the wheel's requests leave as messages.
class TSkillWheelProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // The info type of the character-info request that asks for a wheel.
    static constexpr int SKILL_WHEEL_CHARACTER_INFO_TYPE = 12;

    explicit TSkillWheelProtocolMessageHandler(std::shared_ptr<TSkillWheelStorage> pSkillWheelStorage,
                                               QObject* pParent = nullptr);
    ~TSkillWheelProtocolMessageHandler() override;

    std::shared_ptr<TSkillWheelStorage> getSkillWheelStorage() const { return m_pSkillWheelStorage; }

    virtual void requestSkillGrid(int creatureId);
    // The points leave as 16-bit values; one outside 0..65535 is sent as the nearest of them.
    virtual void applySkillGrid(const marok::gameactions::TSkillWheelTilePoints& points);
    virtual void requestSkillGridViaCyclopedia(int creatureId);

public Q_SLOTS:
    // Server messages, as the session's queue passes them. A grid whose open mode or vocation
    // has no client value throws std::runtime_error, which the queue's boundary logs.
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
