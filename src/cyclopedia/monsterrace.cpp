/*
 * Gives a bestiary race value semantics although it owns its detail blocks through unique
 * pointers. Copy construction clones the blocks, copy assignment goes through a temporary into the
 * move assignment, and the look stays one shared object throughout.
 */
#include "cyclopedia/monsterrace.h"

#include "appearances/outfitappearanceinstance.h"

namespace marok::cyclopedia {

namespace monsterrace_copy {

// An absent block stays absent in the copy.
template <typename TBlock>
std::unique_ptr<TBlock> copyOf(const std::unique_ptr<TBlock>& pBlock)
{
    return pBlock ? std::make_unique<TBlock>(*pBlock) : nullptr;
}

}  // namespace monsterrace_copy

TMonsterRace::TMonsterRace(TMonsterRaceID id)
    : raceId(id)
{
}

TMonsterRace::TMonsterRace(const TMonsterRace& other)
    : raceId(other.raceId)
    , serverName(other.serverName)
    , name(other.name)
    , unlockState(other.unlockState)
    , totalKills(other.totalKills)
    , killsForDetails(other.killsForDetails)
    , pLootDetails(monsterrace_copy::copyOf(other.pLootDetails))
    , pCombatDetails(monsterrace_copy::copyOf(other.pCombatDetails))
    , pSensitivityDetails(monsterrace_copy::copyOf(other.pSensitivityDetails))
    , pBonusEffectDetails(monsterrace_copy::copyOf(other.pBonusEffectDetails))
    , m_pAppearance(other.m_pAppearance)
{
}

TMonsterRace& TMonsterRace::operator=(const TMonsterRace& other)
{
    // The copy is complete before this record is touched, so an allocation that throws leaves it
    // as it was. The temporary is an rvalue, which selects the move assignment and not this
    // operator again.
    if (&other != this)
        *this = TMonsterRace(other);
    return *this;
}

TMonsterRace::TMonsterRace(TMonsterRace&& other) noexcept = default;

TMonsterRace& TMonsterRace::operator=(TMonsterRace&& other) noexcept
{
    if (&other == this)
        return *this;
    raceId = other.raceId;
    serverName = std::move(other.serverName);
    name = std::move(other.name);
    unlockState = other.unlockState;
    totalKills = other.totalKills;
    killsForDetails = other.killsForDetails;
    pLootDetails = std::move(other.pLootDetails);
    pCombatDetails = std::move(other.pCombatDetails);
    pSensitivityDetails = std::move(other.pSensitivityDetails);
    pBonusEffectDetails = std::move(other.pBonusEffectDetails);
    m_pAppearance = std::move(other.m_pAppearance);
    return *this;
}

TMonsterRace::~TMonsterRace() = default;

void TMonsterRace::setAppearance(std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> pAppearance)
{
    m_pAppearance = std::move(pAppearance);
    // An empty look is accepted and clears the old one. The member is tested because the parameter
    // has been moved from. The movement set here shows in every record sharing the instance.
    if (m_pAppearance)
        m_pAppearance->setMovement(APPEARANCE_STEP_DURATION, 0);
}

}  // namespace marok::cyclopedia
