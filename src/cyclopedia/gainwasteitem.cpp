#include "cyclopedia/gainwasteitem.h"

#include "appearances/appearanceinstance.h"
#include "cyclopedia/analyseritemcount.h"

#include <iterator>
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
    const auto first = m_countsPerMinute.size() > METRICS_WINDOW
        ? std::next(m_countsPerMinute.begin(), std::ptrdiff_t(METRICS_WINDOW))
        : m_countsPerMinute.end();
    return std::accumulate(first, m_countsPerMinute.end(), quint32(0));
}

void TGainWasteItem::addAmount(quint32 amount)
{
    m_countsPerMinute.back() += amount;
    m_totalCount += amount;
}

}  // namespace marok::cyclopedia
