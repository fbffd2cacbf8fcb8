/*
 * Looks up category names and gives appearance types their frame groups and NPC offers. Offers of
 * one NPC in one currency are merged into a single entry as they arrive, so readers find one entry
 * per pair.
 */
#include "appearances/appearancetype.h"

#include "appearances/invalidmapkey.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace marok::appearances {

const std::array<const char*, 4> AppearanceCategoryNames{"OBJECTS", "OUTFITS", "EFFECTS", "MISSILES"};

void throwInvalidMapKey()
{
    throw std::out_of_range("invalid map<K, T> key");
}

QString getAppearanceCategoryName(int category)
{
    if (category < 0 || category >= static_cast<int>(AppearanceCategoryNames.size()))
        throwInvalidMapKey();
    return QString::fromLatin1(AppearanceCategoryNames[static_cast<std::size_t>(category)]);
}

TSpriteInfo TAppearanceType::getFrameGroup(int kind) const
{
    auto found = m_frameGroups.find(kind);
    // The fallback goes one way: a request for kind 0 may get kind 1, but a missing kind 1 or 2
    // throws.
    if (found == m_frameGroups.end() && kind == FRAME_GROUP_OBJECT_INITIAL)
        found = m_frameGroups.find(FRAME_GROUP_OUTFIT_IDLE);
    if (found == m_frameGroups.end())
        throw std::invalid_argument("invalid frame group requested");
    return found->second;
}

void TAppearanceType::setFrameGroup(int kind, TSpriteInfo spriteInfo)
{
    m_frameGroups.insert_or_assign(kind, std::move(spriteInfo));
}

void TAppearanceType::addNpcTradeData(const TNpcTradeData& offer)
{
    // Copies made after this point share the list, so an offer added through one of them shows in
    // all.
    if (!m_pNpcTradeData)
        m_pNpcTradeData = std::make_shared<std::vector<TNpcTradeData>>();
    const auto stored = std::find_if(
        m_pNpcTradeData->begin(), m_pNpcTradeData->end(), [&offer](const TNpcTradeData& entry) {
            return entry.m_npcName == offer.m_npcName && isSameNpcCurrency(entry.m_currency, offer.m_currency);
        });
    if (stored == m_pNpcTradeData->end()) {
        m_pNpcTradeData->push_back(offer);
        return;
    }
    for (const QString& location : offer.m_locations) {
        if (std::find(stored->m_locations.begin(), stored->m_locations.end(), location) == stored->m_locations.end()) {
            stored->m_locations.push_back(location);
            std::sort(stored->m_locations.begin(), stored->m_locations.end());
        }
    }
    stored->m_buyPrice = std::max(stored->m_buyPrice, offer.m_buyPrice);
    // A sale price of 0 means not for sale and must not win the minimum: stored 0 with offer 50
    // gives 50, stored 50 with offer 0 stays 50, and stored 50 with offer 40 gives 40.
    if (stored->m_salePrice == 0)
        stored->m_salePrice = offer.m_salePrice;
    else if (offer.m_salePrice != 0)
        stored->m_salePrice = std::min(stored->m_salePrice, offer.m_salePrice);
}

void TAppearanceType::setUpgradeClassification(quint8 classification)
{
    m_upgradeClassification = classification;
}

}  // namespace marok::appearances
