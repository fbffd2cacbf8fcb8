/*
 * Builds the passive-ability table on first use and answers lookups from it. The storage object
 * has no table of its own: its methods all go through getPassiveAbilityTable, so separate
 * instances share the same entries and iterators. The lookups differ only in how they treat an
 * unknown ability: an exception, an empty optional or an empty string.
 */
#include "game/passiveabilityinfostorage.h"

#include "game/vocationconstants.h"

#include <stdexcept>

namespace marok::game {

namespace {

TPassiveAbilityTable buildPassiveAbilityTable()
{
    TPassiveAbilityInfo giftOfLife;
    giftOfLife.id = PassiveAbilityGiftOfLife;
    // Translated at build time, so the translator must be installed before the first lookup;
    // otherwise the text identifier itself stays as the name.
    giftOfLife.name = qtTrId("passiveability_name_giftoflife");
    giftOfLife.iconIndex = 0;
    giftOfLife.allowedVocations = ALL_VOCATIONS;
    giftOfLife.progressKind = PassiveAbilityProgressInterruptedCooldown;
    return TPassiveAbilityTable{{giftOfLife.id, giftOfLife}};
}

}  // namespace

const TPassiveAbilityTable& getPassiveAbilityTable()
{
    // A local static is initialised once, even when several threads make the first call together.
    static const TPassiveAbilityTable TABLE = buildPassiveAbilityTable();
    return TABLE;
}

TPassiveAbilityInfoStorage::TPassiveAbilityInfoStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPassiveAbilityInfoStorage::~TPassiveAbilityInfoStorage() = default;

TPassiveAbilityInfo TPassiveAbilityInfoStorage::getPassiveAbilityInfo(quint8 ability) const
{
    const auto found = getPassiveAbilityTable().find(ability);
    if (found == getPassiveAbilityTable().end())
        throw std::out_of_range("invalid map<K, T> key");
    return found->second;
}

std::optional<TPassiveAbilityInfo> TPassiveAbilityInfoStorage::findPassiveAbilityInfo(quint8 ability) const
{
    const auto found = getPassiveAbilityTable().find(ability);
    if (found == getPassiveAbilityTable().end())
        return std::nullopt;
    // Returns a copy, so a caller may change it without touching the shared table.
    return found->second;
}

int TPassiveAbilityInfoStorage::getPassiveAbilityCount() const
{
    return static_cast<int>(getPassiveAbilityTable().size());
}

TPassiveAbilityInfoStorage::const_iterator TPassiveAbilityInfoStorage::begin() const
{
    return getPassiveAbilityTable().begin();
}

TPassiveAbilityInfoStorage::const_iterator TPassiveAbilityInfoStorage::end() const
{
    return getPassiveAbilityTable().end();
}

QString TPassiveAbilityInfoStorage::getPassiveAbilityName(quint8 ability) const
{
    const auto found = getPassiveAbilityTable().find(ability);
    return found == getPassiveAbilityTable().end() ? QString() : found->second.name;
}

}  // namespace marok::game
