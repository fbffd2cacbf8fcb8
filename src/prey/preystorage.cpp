/*
 * Holds the prey slots together with the prices and wildcards that decide what the player can
 * afford. State setters go through changePreyState, which resets the slot, lets the setter fill it
 * and choose the resulting state, and takes the slot off the pending list. Content that does not
 * fit the requested state yields an inactive slot. Price and wildcard setters emit signals on a
 * real change, after storing the value, so a directly connected receiver already reads the new
 * one.
 */
#include "prey/preystorage.h"

#include "prey/preydata.h"
#include "prey/preyrerolltime.h"
#include "shared/clock/clockservice.h"

namespace marok::prey {

namespace {

constexpr TPreyId PREY_SLOT_COUNT = 3;

// The prices and amounts arrive as unsigned values; a wildcard amount that covers the price.
bool preyWildcardsCover(int wildcards, int price)
{
    // The ints carry unsigned 32-bit values, so a stored -1 means 4294967295 and covers a price of
    // 5; a signed comparison would refuse it.
    return static_cast<quint32>(wildcards) >= static_cast<quint32>(price);
}

}  // namespace

TPreyStorage::TPreyStorage(std::shared_ptr<::shared::IClockService> pClock, TPreyMonsterLookup monsterLookup,
                           QObject* pParent)
    : QObject(pParent)
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_monsterLookup(std::move(monsterLookup))
{
    // Ids are added in ascending order so that each slot's id equals its index, which findPrey
    // relies on. Every slot starts out pending.
    for (TPreyId preyId = 0; preyId < PREY_SLOT_COUNT; ++preyId) {
        m_Preys.push_back(std::make_shared<TPreyData>(preyId));
        m_PendingPreyIds.insert(preyId);
    }
}

TPreyStorage::~TPreyStorage() = default;

// Null for an id of 3 or above; the slot setters then do nothing.
TPreyData* TPreyStorage::findPrey(TPreyId preyId) const
{
    return preyId < m_Preys.size() ? m_Preys[preyId].get() : nullptr;
}

// The store callback runs on the freshly reset slot and returns the state to enter, which is set
// last. It may return INACTIVE instead of the state asked for, and that still counts as data
// received.
template <typename Store>
void TPreyStorage::changePreyState(TPreyId preyId, Store store)
{
    TPreyData* pPrey = findPrey(preyId);
    if (!pPrey)
        return;
    pPrey->resetForNewState();
    pPrey->setState(store(*pPrey));
    markDataReceived(preyId);
}

// The slot keeps a due time rather than a wait, so the value need not be counted down.
void TPreyStorage::setTimeUntilFreeListReroll(TPreyId preyId, qint64 seconds)
{
    if (TPreyData* pPrey = findPrey(preyId))
        pPrey->setFreeListRerollTime(freeListRerollEpochSeconds(*m_pClock, seconds));
}

// Does not take the slot off the pending list; a state change does that.
void TPreyStorage::setTimeLeft(TPreyId preyId, qint64 seconds)
{
    if (TPreyData* pPrey = findPrey(preyId))
        pPrey->setTimeLeft(seconds);
}

void TPreyStorage::setAutomaticExtendType(TPreyId preyId, const EPreyAutomaticExtendType& type)
{
    if (TPreyData* pPrey = findPrey(preyId))
        pPrey->setAutomaticExtendType(type);
}

// A lock without an unlock option is stored as inactive.
void TPreyStorage::setLocked(TPreyId preyId, EPreyUnlockOption option)
{
    changePreyState(preyId, [option](TPreyData& prey) {
        if (option == EPreyUnlockOption::NONE)
            return EPreyState::INACTIVE;
        prey.setUnlockOption(option);
        return EPreyState::LOCKED;
    });
}

void TPreyStorage::setInactive(TPreyId preyId)
{
    changePreyState(preyId, [](TPreyData&) { return EPreyState::INACTIVE; });
}

void TPreyStorage::setActive(TPreyId preyId, EPreyBonusType bonusType, quint16 bonusValue, quint8 bonusGrade,
                             const TPreyMonsterInfo& monster)
{
    // The callbacks capture by reference, which holds because changePreyState runs them before it
    // returns.
    changePreyState(preyId, [&](TPreyData& prey) {
        if (bonusType == EPreyBonusType::NONE)
            return EPreyState::INACTIVE;
        prey.setBonus(bonusType, bonusValue, bonusGrade);
        prey.setMonsterInformation(monster);
        return EPreyState::ACTIVE;
    });
}

void TPreyStorage::setGridSelection(TPreyId preyId, const std::vector<TPreyMonsterInfo>& monsters)
{
    changePreyState(preyId, [&](TPreyData& prey) {
        if (monsters.empty())
            return EPreyState::INACTIVE;
        prey.setMonsterList(monsters);
        return EPreyState::GRID_SELECTION;
    });
}

void TPreyStorage::setGridSelectionChangeMonster(TPreyId preyId, EPreyBonusType bonusType, quint16 bonusValue,
                                                 quint8 bonusGrade, const std::vector<TPreyMonsterInfo>& monsters)
{
    changePreyState(preyId, [&](TPreyData& prey) {
        // Both parts are needed to change a creature: the bonus to keep and at least one
        // candidate.
        if (monsters.empty() || bonusType == EPreyBonusType::NONE)
            return EPreyState::INACTIVE;
        prey.setBonus(bonusType, bonusValue, bonusGrade);
        prey.setMonsterList(monsters);
        return EPreyState::GRID_SELECTION_CHANGE_MONSTER;
    });
}

void TPreyStorage::setBestiarySelection(TPreyId preyId, const std::vector<TMonsterRaceID>& raceIds)
{
    changePreyState(preyId, [&](TPreyData& prey) {
        if (raceIds.empty())
            return EPreyState::INACTIVE;
        prey.setMonsterRaceList(raceIds);
        return EPreyState::BESTIARY_SELECTION;
    });
}

void TPreyStorage::setBestiarySelectionChangeMonster(TPreyId preyId, EPreyBonusType bonusType, quint16 bonusValue,
                                                     quint8 bonusGrade, const std::vector<TMonsterRaceID>& raceIds)
{
    changePreyState(preyId, [&](TPreyData& prey) {
        if (raceIds.empty() || bonusType == EPreyBonusType::NONE)
            return EPreyState::INACTIVE;
        prey.setBonus(bonusType, bonusValue, bonusGrade);
        prey.setMonsterRaceList(raceIds);
        return EPreyState::BESTIARY_SELECTION_CHANGE_MONSTER;
    });
}

// Returns 1 the first time a slot's data arrives, and 0 for a repeat or an unknown id.
int TPreyStorage::markDataReceived(TPreyId preyId)
{
    return static_cast<int>(m_PendingPreyIds.erase(preyId));
}

bool TPreyStorage::isAllDataReceived() const
{
    return m_PendingPreyIds.empty();
}

// The vector is a copy, but its pointers lead to the storage's own slots.
std::vector<std::shared_ptr<TPreyData>> TPreyStorage::getPreys() const
{
    return m_Preys;
}

void TPreyStorage::setListRerollPrice(int price)
{
    if (m_ListRerollPrice == price)
        return;
    m_ListRerollPrice = price;
    Q_EMIT listRerollPriceChanged();
}

int TPreyStorage::getListRerollPrice() const
{
    return m_ListRerollPrice;
}

void TPreyStorage::setBonusRerollPrice(int price)
{
    if (m_BonusRerollPrice == price)
        return;
    m_BonusRerollPrice = price;
    Q_EMIT bonusRerollPriceChanged();
    // Tells receivers to ask again, not that the answer differs: with 5 wildcards, a price going
    // from 1 to 2 emits this although a reroll stays possible.
    Q_EMIT bonusRerollPossibleChanged();
}

int TPreyStorage::getBonusRerollPrice() const
{
    return m_BonusRerollPrice;
}

bool TPreyStorage::isBonusRerollPossible() const
{
    return preyWildcardsCover(m_PreyWildcardAmount, m_BonusRerollPrice);
}

void TPreyStorage::setChoosePreyPrice(int price)
{
    if (m_ChoosePreyPrice == price)
        return;
    m_ChoosePreyPrice = price;
    Q_EMIT choosePreyPriceChanged();
    Q_EMIT choosePreyPossibleChanged();
}

int TPreyStorage::getChoosePreyPrice() const
{
    return m_ChoosePreyPrice;
}

bool TPreyStorage::isChoosePreyPossible() const
{
    return preyWildcardsCover(m_PreyWildcardAmount, m_ChoosePreyPrice);
}

void TPreyStorage::setPreyWildcardAmount(int amount)
{
    if (m_PreyWildcardAmount == amount)
        return;
    m_PreyWildcardAmount = amount;
    // The amount enters both affordability checks, so both are announced along with it.
    Q_EMIT preyWildcardAmountChanged();
    Q_EMIT bonusRerollPossibleChanged();
    Q_EMIT choosePreyPossibleChanged();
}

int TPreyStorage::getPreyWildcardAmount() const
{
    return m_PreyWildcardAmount;
}

std::unordered_set<TMonsterRaceID> TPreyStorage::getActivePreyRaceIds() const
{
    std::unordered_set<TMonsterRaceID> raceIds;
    for (const auto& pPrey : m_Preys) {
        // Slots where the creature is being changed do not count as active. Two slots with the
        // same race give one entry.
        if (pPrey->getState() == EPreyState::ACTIVE)
            raceIds.insert(m_monsterLookup.findRaceId(pPrey->getMonsterInformation().Name));
    }
    return raceIds;
}

// Each slot gets the full set whatever its state.
void TPreyStorage::setHuntingTaskRaces(const std::unordered_set<TMonsterRaceID>& raceIds)
{
    for (const auto& pPrey : m_Preys)
        pPrey->setHuntingTaskRaces(raceIds);
}

}  // namespace marok::prey
