/*
 * Builds the captions of the classification and tier filters, turns a chosen combo box index back
 * into a selection, and expands object types into rows by tier. Captions and index lookups read
 * the same upgrade source in the same order, so an index fits its caption only while that data
 * stays unchanged between the two calls. The tier functions need the classification selection
 * first, because it decides which tiers are listed.
 */
#include "appearances/objectfilters.h"

#include <algorithm>
#include <limits>

namespace marok::appearances {

namespace {

// The tiers the tier combo box lists for a classification selection; none for selections
// that name no classification.
std::vector<quint8> tiersOfSelection(const IUpgradeTierSource& upgradeData,
                                     const TObjectFilterSelection& classification)
{
    if (classification.m_kind == OBJECT_FILTER_CLASS_ALL)
        return upgradeData.getAllUpgradeTiers();
    // The range is checked before the cast, since 256 would wrap to 0 and list the tiers of
    // another classification.
    if (classification.m_kind == OBJECT_FILTER_VALUE && classification.m_value >= 0
        && classification.m_value <= std::numeric_limits<quint8>::max())
        return upgradeData.getUpgradeTiers(static_cast<quint8>(classification.m_value));
    return {};
}

}  // namespace

bool TUpgradeableAppearanceType::operator==(const TUpgradeableAppearanceType& other) const
{
    // The type's other fields are not compared, so two rows whose names differ are still equal
    // when id, category and tier match.
    return m_appearanceType.m_id == other.m_appearanceType.m_id
        && m_appearanceType.m_category == other.m_appearanceType.m_category && m_upgradeTier == other.m_upgradeTier;
}

std::vector<quint8> tiersFromZero(const std::vector<quint8>& pricedTiers)
{
    // An empty list has no maximum: max_element would return the end iterator, which must not be
    // dereferenced.
    if (pricedTiers.empty())
        return {};
    const int highest = *std::max_element(pricedTiers.cbegin(), pricedTiers.cend());
    std::vector<quint8> tiers;
    tiers.reserve(static_cast<std::size_t>(highest) + 1);
    // The counter is an int because a quint8 could never exceed a highest tier of 255 and the loop
    // would not end. Priced tiers {2, 4} give 0, 1, 2, 3, 4.
    for (int tier = 0; tier <= highest; ++tier)
        tiers.push_back(static_cast<quint8>(tier));
    return tiers;
}

std::vector<TUpgradeableAppearanceType> expandAppearanceTypesByTier(const std::vector<TAppearanceType>& types,
                                                                    const IUpgradeTierSource& upgradeData)
{
    std::vector<TUpgradeableAppearanceType> result;
    result.reserve(types.size());
    for (const TAppearanceType& type : types)
        appendAppearanceTypeByTier(result, type, upgradeData);
    return result;
}

void appendAppearanceTypeByTier(std::vector<TUpgradeableAppearanceType>& rows, const TAppearanceType& type,
                                const IUpgradeTierSource& upgradeData)
{
    // This tests whether a classification is present, not its value: classification 0 still takes
    // the tier path.
    if (!type.m_upgradeClassification) {
        rows.push_back({type, std::nullopt});
        return;
    }
    for (const quint8 tier : upgradeData.getUpgradeTiers(*type.m_upgradeClassification))
        rows.push_back({type, tier});
}

QStringList makeClassificationFilterCaptions(bool filterEnabled, const IUpgradeTierSource* pUpgradeData)
{
    if (!filterEnabled)
        return {QString()};
    // makeClassificationFilterFromIndex relies on this order: it reads 0 as "all" and 1 as "none",
    // and subtracts 2 for the entries that follow.
    QStringList captions{qtTrId("market_filter_class_all"), qtTrId("market_filter_class_none")};
    if (pUpgradeData) {
        for (const quint8 classification : pUpgradeData->getUpgradeClassifications())
            captions.append(qtTrId("market_filter_class").arg(static_cast<int>(classification)));
    }
    return captions;
}

QStringList makeTierFilterCaptions(bool filterEnabled, const IUpgradeTierSource* pUpgradeData,
                                   const TObjectFilterSelection& classification)
{
    if (!filterEnabled || !pUpgradeData)
        return {QString()};
    QStringList captions;
    for (const quint8 tier : tiersOfSelection(*pUpgradeData, classification))
        captions.append(qtTrId("market_filter_tier").arg(static_cast<int>(tier)));
    return captions;
}

TObjectFilterSelection makeClassificationFilterFromIndex(bool filterEnabled, const IUpgradeTierSource* pUpgradeData,
                                                         int comboIndex)
{
    TObjectFilterSelection selection;
    if (!filterEnabled)
        return selection;
    if (comboIndex == 0) {
        selection.m_kind = OBJECT_FILTER_CLASS_ALL;
    } else if (comboIndex == 1) {
        selection.m_kind = OBJECT_FILTER_CLASS_NONE;
    } else if (comboIndex >= 2 && pUpgradeData) {
        const std::vector<quint8> classifications = pUpgradeData->getUpgradeClassifications();
        // With classifications {1, 2, 4}, index 4 becomes position 2 and value 4, while index 5 is
        // past the end and leaves the selection at OBJECT_FILTER_NONE.
        const auto position = static_cast<std::size_t>(comboIndex - 2);
        if (position < classifications.size()) {
            selection.m_kind = OBJECT_FILTER_VALUE;
            selection.m_value = classifications[position];
        }
    }
    return selection;
}

TObjectFilterSelection makeTierFilterFromIndex(bool filterEnabled, const IUpgradeTierSource* pUpgradeData,
                                               const TObjectFilterSelection& classification, int comboIndex)
{
    TObjectFilterSelection selection;
    if (!filterEnabled || !pUpgradeData || comboIndex < 0)
        return selection;
    if (classification.m_kind != OBJECT_FILTER_VALUE && classification.m_kind != OBJECT_FILTER_CLASS_ALL)
        return selection;
    const std::vector<quint8> tiers = tiersOfSelection(*pUpgradeData, classification);
    // The value is the tier itself, not its index. An index kept from a longer list falls outside
    // and gives OBJECT_FILTER_NONE.
    if (static_cast<std::size_t>(comboIndex) < tiers.size()) {
        selection.m_kind = OBJECT_FILTER_VALUE;
        selection.m_value = tiers[static_cast<std::size_t>(comboIndex)];
    }
    return selection;
}

bool isMonsterCorpse(const TAppearanceType& type)
{
    return type.m_container && type.m_corpse && !type.m_playerCorpse && type.m_category == APPEARANCE_CATEGORY_OBJECTS;
}

}  // namespace marok::appearances
