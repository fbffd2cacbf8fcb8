#include "cyclopedia/gainwasteitem.h"

#include "appearances/appearanceinstance.h"
#include "cyclopedia/analyseritemcount.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace marok::cyclopedia {

TGainWasteItem::TGainWasteItem(QString name,
                               std::shared_ptr<marok::appearances::TAppearanceInstance> pAppearanceInstance)
    : m_pAppearanceInstance(std::move(pAppearanceInstance))
    , m_countsPerMinute(CAPACITY)
    , m_totalCount(analyserItemCount(*m_pAppearanceInstance))
    , m_appearanceTypeId(m_pAppearanceInstance->getAppearanceType().m_id)
    , m_name(std::move(name))
{
    m_countsPerMinute.insert(m_countsPerMinute.end(), METRICS_WINDOW, 0u);
    m_countsPerMinute.push_back(m_totalCount);
}

quint32 TGainWasteItem::getRecentCount() const
{
    // Summed over the buffer's two contiguous parts: its own iterators test for the wrap at every
    // step, and the analysers ask for every item's count at every change.
    std::size_t skip = METRICS_WINDOW;
    quint32 count = 0;
    for (const auto& [pFirst, size] : {m_countsPerMinute.array_one(), m_countsPerMinute.array_two()}) {
        const std::size_t skipped = std::min(skip, size);
        count = std::accumulate(pFirst + skipped, pFirst + size, count);
        skip -= skipped;
    }
    return count;
}

void TGainWasteItem::addAmount(quint32 amount)
{
    m_countsPerMinute.back() += amount;
    m_totalCount += amount;
}

}  // namespace marok::cyclopedia
