#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreature;
}
namespace marok::game {
class IPlayerDataProvider;
class IPremiumStatusProvider;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::skillwheel {

class TSkillWheelProtocolMessageHandler;

// Carries out the skill wheel's actions. Carrying them out is not modelled yet: every action is
// ignored. It keeps the player's creature, which may arrive after it is made, and the client's
// premium time storage, which the session hands over while it is primary.
class TSkillWheelGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TSkillWheelGameActionHandler(
        std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> pSkillWheelProtocolMessageHandler,
        std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
        std::weak_ptr<marok::creatures::TCreature> pPlayerCreature, QObject* pParent = nullptr);
    ~TSkillWheelGameActionHandler() override;

    std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler() const
    {
        return m_pSkillWheelProtocolMessageHandler;
    }
    std::shared_ptr<marok::game::IPlayerDataProvider> getPlayerData() const { return m_pPlayerData; }

    // An empty pointer detaches the storage.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);
    std::shared_ptr<marok::game::IPremiumStatusProvider> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;
    std::shared_ptr<marok::game::IPlayerDataProvider> m_pPlayerData;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
};

}  // namespace marok::skillwheel
