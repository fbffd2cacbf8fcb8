#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreature;
}
namespace marok::game {
class IPlayerDataProvider;
class IPlayerVocationProvider;
class IPremiumStatusProvider;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
class TGameActionCreature;
class TGameActionSaveSkillWheel;
}  // namespace marok::gameactions

namespace marok::skillwheel {

class TSkillWheelProtocolMessageHandler;

// Carries out the skill wheel's actions: it asks the server for a wheel when the character may
// have one, tells the dialog when it may not, and sends a saved wheel. It keeps the player's
// creature, which may arrive after it is made, and the client's premium time storage, which the
// session hands over while it is primary.
class TSkillWheelGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // A wheel is offered only above this level.
    static constexpr int SKILL_WHEEL_MINIMUM_LEVEL_EXCLUSIVE = 50;

    // The level comes from the player data, the vocation and the promotion from the second
    // provider; both are usually the session's one player data.
    TSkillWheelGameActionHandler(
        std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> pSkillWheelProtocolMessageHandler,
        std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
        std::shared_ptr<marok::game::IPlayerVocationProvider> pPlayerVocation,
        std::weak_ptr<marok::creatures::TCreature> pPlayerCreature, QObject* pParent = nullptr);
    ~TSkillWheelGameActionHandler() override;

    std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> getSkillWheelProtocolMessageHandler() const
    {
        return m_pSkillWheelProtocolMessageHandler;
    }
    std::shared_ptr<marok::game::IPlayerDataProvider> getPlayerData() const { return m_pPlayerData; }
    std::shared_ptr<marok::game::IPlayerVocationProvider> getPlayerVocation() const { return m_pPlayerVocation; }

    // An empty pointer detaches the storage.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);
    std::shared_ptr<marok::game::IPremiumStatusProvider> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }
    // 0 while no player creature is known.
    quint32 getPlayerCreatureId() const { return m_playerCreatureId; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Another character's wheel is asked for at any level; the player's own one as by
    // handleRequestOnwSkillWheelGameAction.
    virtual void handleCreatureGameAction(std::shared_ptr<marok::gameactions::TGameActionCreature> pGameAction);
    virtual void handleSaveSkillWheelGameAction(
        std::shared_ptr<marok::gameactions::TGameActionSaveSkillWheel> pGameAction);
    virtual void handleRequestOnwSkillWheelGameAction();
    // Keeps the creature's id; a creature already gone leaves 0.
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    bool mayOpenOwnSkillWheel() const;

    std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> m_pSkillWheelProtocolMessageHandler;
    std::shared_ptr<marok::game::IPlayerDataProvider> m_pPlayerData;
    std::shared_ptr<marok::game::IPlayerVocationProvider> m_pPlayerVocation;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
    quint32 m_playerCreatureId = 0;
};

}  // namespace marok::skillwheel
