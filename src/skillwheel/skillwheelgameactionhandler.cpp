#include "skillwheel/skillwheelgameactionhandler.h"

namespace marok::skillwheel {

TSkillWheelGameActionHandler::TSkillWheelGameActionHandler(
    std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> pSkillWheelProtocolMessageHandler,
    std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
    std::weak_ptr<marok::creatures::TCreature> pPlayerCreature, QObject* pParent)
    : QObject(pParent)
    , m_pSkillWheelProtocolMessageHandler(std::move(pSkillWheelProtocolMessageHandler))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pPlayerCreature(std::move(pPlayerCreature))
{
}

TSkillWheelGameActionHandler::~TSkillWheelGameActionHandler() = default;

void TSkillWheelGameActionHandler::setPremiumTimeStorage(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TSkillWheelGameActionHandler::onPlayerCreatureAddedToCreatureStorage(
    std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

void TSkillWheelGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction);
}

}  // namespace marok::skillwheel
