/*
 * Receives game actions and routes them by type to requests for a skill wheel, to saving one, or
 * to a published reply. Requests for the player's own wheel, whether they come directly or through
 * a creature action with the player's ID, meet in one method that checks level and vocation data
 * first. That check depends on the creature ID kept here, which is set in the constructor and
 * again whenever the player's creature is announced.
 */
#include "skillwheel/skillwheelgameactionhandler.h"

#include "creatures/creature.h"
#include "gameactions/creatureactions.h"
#include "gameactions/dialogactions.h"
#include "shared/player/playerdataprovider.h"
#include "shared/player/playervocationprovider.h"
#include "skillwheel/skillwheelprotocolmessagehandler.h"

namespace marok::skillwheel {

TSkillWheelGameActionHandler::TSkillWheelGameActionHandler(
    std::shared_ptr<marok::skillwheel::TSkillWheelProtocolMessageHandler> pSkillWheelProtocolMessageHandler,
    std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerData,
    std::shared_ptr<marok::game::IPlayerVocationProvider> pPlayerVocation,
    std::weak_ptr<marok::creatures::TCreature> pPlayerCreature, QObject* pParent)
    : QObject(pParent)
    , m_pSkillWheelProtocolMessageHandler(std::move(pSkillWheelProtocolMessageHandler))
    , m_pPlayerData(std::move(pPlayerData))
    , m_pPlayerVocation(std::move(pPlayerVocation))
{
    // Shares the slot's code so that pointer and ID are set together. During construction this
    // runs this class's version, even if a derived class overrides it.
    onPlayerCreatureAddedToCreatureStorage(std::move(pPlayerCreature));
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
    // Locked only to read the ID. The handler keeps a weak pointer and so does not prolong the
    // creature's life; the ID stays as it was even after the creature is gone.
    const auto pCreature = pPlayer.lock();
    m_playerCreatureId = pCreature ? pCreature->getId() : 0;
    m_pPlayerCreature = std::move(pPlayer);
}

void TSkillWheelGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case marok::gameactions::REQUEST_CREATURE_SKILL_WHEEL_ACTION_ID:
        // The type ID alone does not prove the class, so an action that fails the cast is dropped.
        if (auto pCreatureAction = std::dynamic_pointer_cast<marok::gameactions::TGameActionCreature>(pGameAction))
            handleCreatureGameAction(std::move(pCreatureAction));
        break;
    case marok::gameactions::REQUEST_OWN_SKILL_WHEEL_ACTION_ID:
        handleRequestOnwSkillWheelGameAction();
        break;
    case marok::gameactions::TGameActionSaveSkillWheel::TYPE_ID:
        if (auto pSave = std::dynamic_pointer_cast<marok::gameactions::TGameActionSaveSkillWheel>(pGameAction))
            handleSaveSkillWheelGameAction(std::move(pSave));
        break;
    default:
        break;
    }
}

void TSkillWheelGameActionHandler::handleCreatureGameAction(
    std::shared_ptr<marok::gameactions::TGameActionCreature> pGameAction)
{
    if (!pGameAction)
        return;
    // The player's own creature takes the checked path instead of a direct request. While no
    // player is known the kept ID is 0, so an action with creature ID 0 also lands there and ends
    // without effect.
    if (pGameAction->getCreatureId() == m_playerCreatureId) {
        handleRequestOnwSkillWheelGameAction();
        return;
    }
    if (m_pSkillWheelProtocolMessageHandler)
        m_pSkillWheelProtocolMessageHandler->requestSkillGrid(static_cast<int>(pGameAction->getCreatureId()));
}

void TSkillWheelGameActionHandler::handleSaveSkillWheelGameAction(
    std::shared_ptr<marok::gameactions::TGameActionSaveSkillWheel> pGameAction)
{
    // The points are passed on as the action carries them; level and vocation are not consulted
    // here.
    if (pGameAction && m_pSkillWheelProtocolMessageHandler)
        m_pSkillWheelProtocolMessageHandler->applySkillGrid(pGameAction->getTilePoints());
}

void TSkillWheelGameActionHandler::handleRequestOnwSkillWheelGameAction()
{
    // Without a known player there is no ID to ask for, so neither a request nor a reply goes out.
    if (m_playerCreatureId == 0)
        return;
    // Once the wheel is allowed the method ends here, so a missing protocol handler means silence
    // and not the refusal below.
    if (mayOpenOwnSkillWheel()) {
        if (m_pSkillWheelProtocolMessageHandler)
            m_pSkillWheelProtocolMessageHandler->requestSkillGrid(static_cast<int>(m_playerCreatureId));
        return;
    }
    // A character with a vocation is shown what a wheel would look like.
    const bool hasVocation = m_pPlayerVocation && m_pPlayerVocation->getVocation() != 0;
    // A level 30 character with vocation 1 gets the preview offer; vocation 0 or a missing
    // vocation provider gives the plain refusal.
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(
        hasVocation ? marok::gameactions::NO_SKILL_WHEEL_PREVIEW_OFFERED_ACTION_ID
                    : marok::gameactions::NO_SKILL_WHEEL_ACTION_ID));
}

bool TSkillWheelGameActionHandler::mayOpenOwnSkillWheel() const
{
    // Level 50 is refused and 51 passes, provided the wheel flag is set too. A missing provider
    // counts as a refusal.
    return m_pPlayerData && m_pPlayerData->getLevel() > SKILL_WHEEL_MINIMUM_LEVEL_EXCLUSIVE && m_pPlayerVocation
        && m_pPlayerVocation->getSkillWheelFlag() != 0;
}

}  // namespace marok::skillwheel
