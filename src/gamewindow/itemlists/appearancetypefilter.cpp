#include "gamewindow/itemlists/appearancetypefilter.h"

#include "appearances/appearancetype.h"
#include "game/playerdata.h"

#include <algorithm>

namespace marok::gamewindow {

namespace {

// The clothing slots of weapons held in one hand and of those that take both.
constexpr quint16 appearanceTypeFilterOneHandSlot = 6;
constexpr quint16 appearanceTypeFilterTwoHandSlot = 0;

bool appearanceTypeFilterPassesLevel(const appearances::TAppearanceType& type, const game::TPlayerData& player)
{
    const auto pMarket = type.getMarketProperties();
    return !pMarket || pMarket->m_minimumLevel <= player.getLevel();
}

bool appearanceTypeFilterPassesVocation(const appearances::TAppearanceType& type, const game::TPlayerData& player)
{
    const auto pMarket = type.getMarketProperties();
    if (!pMarket || pMarket->m_restrictedVocations.empty())
        return true;
    const auto& vocations = pMarket->m_restrictedVocations;
    return std::find(vocations.begin(), vocations.end(), player.getVocation()) != vocations.end();
}

bool appearanceTypeFilterPassesClassification(const appearances::TObjectFilterSelection& selection,
                                              const std::optional<quint8>& classification)
{
    switch (selection.m_kind) {
    case appearances::OBJECT_FILTER_CLASS_NONE:
        return !classification;
    case appearances::OBJECT_FILTER_VALUE:
        return classification && int(*classification) == selection.m_value;
    default:
        return true;
    }
}

bool appearanceTypeFilterPassesTier(const appearances::TObjectFilterSelection& selection,
                                    const std::optional<quint8>& tier)
{
    if (selection.m_kind != appearances::OBJECT_FILTER_VALUE)
        return true;
    return tier ? int(*tier) == selection.m_value : selection.m_value <= 0;
}

}  // namespace

bool TAppearanceTypeFilter::operator==(const TAppearanceTypeFilter& other) const
{
    return m_filterByLevel == other.m_filterByLevel && m_filterByVocation == other.m_filterByVocation
        && m_onlyOneHandWeapons == other.m_onlyOneHandWeapons && m_onlyTwoHandWeapons == other.m_onlyTwoHandWeapons
        && m_classification == other.m_classification && m_tier == other.m_tier;
}

bool TAppearanceTypeFilter::accepts(const appearances::TAppearanceType& type, std::optional<quint8> tier,
                                    const game::TPlayerData* pPlayerData) const
{
    if (pPlayerData && m_filterByLevel && !appearanceTypeFilterPassesLevel(type, *pPlayerData))
        return false;
    if (pPlayerData && m_filterByVocation && !appearanceTypeFilterPassesVocation(type, *pPlayerData))
        return false;
    if (m_onlyOneHandWeapons && type.m_clothesSlot.value_or(0xFFFF) != appearanceTypeFilterOneHandSlot)
        return false;
    if (m_onlyTwoHandWeapons && type.m_clothesSlot.value_or(0xFFFF) != appearanceTypeFilterTwoHandSlot)
        return false;
    return appearanceTypeFilterPassesClassification(m_classification, type.m_upgradeClassification)
        && appearanceTypeFilterPassesTier(m_tier, tier);
}

}  // namespace marok::gamewindow
