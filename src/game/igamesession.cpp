/*
 * Answers the questions that have the same answer for each kind of session, using the virtual
 * accessors a concrete session supplies. getPlayedCharacter builds a fresh snapshot on each call
 * and stores nothing, so it needs the player creature and the player data to exist at that moment.
 * outfitOf supplies the outfit part of that snapshot, or leaves it unset.
 */
#include "game/igamesession.h"

#include "appearances/customizableoutfitappearanceinstance.h"
#include "creatures/creature.h"
#include "dailyreward/dailyrewardstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/playerdata.h"

#include <typeinfo>

namespace marok::game {

namespace {

// An outfit of its own: a plain or a customizable outfit instance. A creature that looks like
// an object wears another kind of instance and keeps the look the character list has.
std::optional<marok::authentication::TPlayedCharacter::TOutfit> outfitOf(
    const std::shared_ptr<marok::appearances::TOutfitAppearanceInstance>& pInstance)
{
    if (!pInstance)
        return std::nullopt;
    const marok::appearances::TOutfitAppearanceInstance& instance = *pInstance;
    marok::appearances::TOutfitConfiguration configuration;
    // The customizable type has to be tested first, because the exact typeid comparison below
    // would reject it. A plain outfit instance fails the cast, matches the typeid and keeps the
    // default colors and addons of the configuration.
    if (const auto* pCustomizable = dynamic_cast<const marok::appearances::TCustomizableOutfitAppearanceInstance*>(
            &instance))
        configuration = pCustomizable->getOutfitConfiguration();
    else if (typeid(instance) != typeid(marok::appearances::TOutfitAppearanceInstance))
        return std::nullopt;
    marok::authentication::TPlayedCharacter::TOutfit outfit;
    outfit.lookType = instance.getAppearanceType().m_id;
    outfit.headColor = configuration.headColor;
    outfit.torsoColor = configuration.torsoColor;
    outfit.legsColor = configuration.legsColor;
    outfit.detailColor = configuration.feetColor;
    outfit.addon1 = configuration.firstAddon;
    outfit.addon2 = configuration.secondAddon;
    return outfit;
}

}  // namespace

IGameSession::IGameSession(QObject* pParent)
    : QObject(pParent)
{
}

IGameSession::~IGameSession() = default;

std::optional<marok::authentication::TPlayedCharacter> IGameSession::getPlayedCharacter() const
{
    // The locked pointer holds the creature until the return, so it cannot be destroyed between
    // the test and the reads below.
    const std::shared_ptr<marok::creatures::TCreature> pPlayer = getPlayerCreature().lock();
    const std::shared_ptr<TPlayerData> pPlayerData = getPlayerData();
    if (!pPlayer || !pPlayerData)
        return std::nullopt;
    marok::authentication::TPlayedCharacter character;
    character.name = pPlayer->getName();
    character.outfit = outfitOf(pPlayer->getOutfitInstance());
    character.level = pPlayerData->getLevel();
    character.profession = pPlayerData->getVocation();
    // Any nonzero flag counts: 0 gives false, 1 and 2 both give true.
    character.isPromoted = pPlayerData->getSkillWheelFlag() != 0;
    character.remainingDailyTournamentPlaytime = pPlayerData->getDailyRemainingTournamentPlaytime();
    character.remainingEntireTournamentPlaytime = pPlayerData->getEntireRemainingTournamentPlaytime();
    // A session without reward storage still reports its character; the flag then keeps its
    // initial value.
    if (const std::shared_ptr<marok::dailyreward::TDailyRewardStorage> pDailyRewardStorage = getDailyRewardStorage())
        character.dailyRewardReadyToPickUp = pDailyRewardStorage->isDailyRewardReadyToPickUp();
    return character;
}

std::shared_ptr<marok::config::TSidebarOptions> IGameSession::getSidebarOptions() const
{
    const std::shared_ptr<marok::config::TCharacterConfigurationManager> pConfiguration =
        getCharacterConfigurationManager();
    // Without a configuration there are no options either, so callers have to test the result.
    return pConfiguration ? pConfiguration->getSidebarOptions() : nullptr;
}

qint64 IGameSession::msecUntilChangeByTime() const
{
    return -1;
}

}  // namespace marok::game
