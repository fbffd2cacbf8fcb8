/*
 * Wraps the filled selection records in QObjects whose properties QML can bind to. Setters copy a
 * record and build new child objects for its creatures, while the former children are returned
 * instead of deleted. The setters emit nothing, so whoever calls them announces the change first
 * and disposes of the old children afterwards.
 */
#include "gamewindow/cyclopediamap/cyclopediamapselectioninfo.h"

#include "shared/text/numbertext.h"

#include <algorithm>

namespace marok::gamewindow {

TCyclopediaCreatureInfo::TCyclopediaCreatureInfo(TCyclopediaCreatureEntry entry, QObject* pParent)
    : QObject(pParent)
    , m_entry(std::move(entry))
{
}

TCyclopediaCreatureOccurrencesInfo::TCyclopediaCreatureOccurrencesInfo(TCyclopediaCreatureOccurrences occurrences,
                                                                       QObject* pParent)
    : QObject(pParent)
    , m_occurrences(std::move(occurrences))
{
    // Walks the fixed categories 0 to 2, so entries stored under another key get no object. A
    // category without creatures leaves its list empty.
    for (int category = 0; category < TCyclopediaCreatureOccurrences::CATEGORY_COUNT; ++category) {
        const auto found = m_occurrences.creatures.find(category);
        if (found == m_occurrences.creatures.end())
            continue;
        for (const TCyclopediaCreatureEntry& entry : found->second)
            m_creatures[category].append(new TCyclopediaCreatureInfo(entry, this));
    }
}

ICyclopediaMapSelectionInfo::ICyclopediaMapSelectionInfo(QObject* pParent)
    : QObject(pParent)
{
}

ICyclopediaMapSelectionInfo::~ICyclopediaMapSelectionInfo() = default;

TCyclopediaMapSelectionInfoArea::TCyclopediaMapSelectionInfoArea(QObject* pParent)
    : ICyclopediaMapSelectionInfo(pParent)
{
}

QString TCyclopediaMapSelectionInfoArea::getAreaDonationString() const
{
    return shared::formatNumberWithThousandSeparators(quint64(m_area.donatedAmount));
}

QString TCyclopediaMapSelectionInfoArea::getAreaDonationThreshold() const
{
    return shared::formatNumberWithThousandSeparators(quint64(m_area.donationThreshold));
}

double TCyclopediaMapSelectionInfoArea::getPercentUnlockedImprovedRespawn() const
{
    if (m_area.donationThreshold == 0)
        return 0.0;
    // With a threshold of 1000, 250 donated gives 0.25 and 1500 is capped to 1.0. The zero check
    // above keeps the division defined.
    return std::min(1.0, static_cast<double>(m_area.donatedAmount) / static_cast<double>(m_area.donationThreshold));
}

TCyclopediaMapSelectionInfoSubArea::TCyclopediaMapSelectionInfoSubArea(QObject* pParent)
    : TCyclopediaMapSelectionInfoArea(pParent)
{
}

TCyclopediaCreatureOccurrencesInfo* TCyclopediaMapSelectionInfoSubArea::setSubAreaInfo(
    const TCyclopediaMapSubAreaInfo& info)
{
    m_subArea = info;
    // The previous child still has this object as its parent, so it dies with it at the latest,
    // even if the caller never deletes it.
    TCyclopediaCreatureOccurrencesInfo* pPrevious = m_pOccurrences;
    m_pOccurrences = new TCyclopediaCreatureOccurrencesInfo(m_subArea.occurrences, this);
    return pPrevious;
}

TCyclopediaMapSelectionInfoPassage::TCyclopediaMapSelectionInfoPassage(QObject* pParent)
    : ICyclopediaMapSelectionInfo(pParent)
{
}

QList<QObject*> TCyclopediaMapSelectionInfoPassage::setPassageInfo(const TCyclopediaMapPassageInfo& info)
{
    m_passage = info;
    QList<QObject*> previous = std::move(m_reachable);
    // A moved-from list is valid but its content is not something to rely on; clearing it ensures
    // that the new children start at index 0.
    m_reachable.clear();
    for (const auto& entry : m_passage.reachable)
        m_reachable.append(new TCyclopediaCreatureOccurrencesInfo(entry.second, this));
    return previous;
}

}  // namespace marok::gamewindow
