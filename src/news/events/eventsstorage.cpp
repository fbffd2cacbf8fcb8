#include "news/events/eventsstorage.h"

namespace marok::news {

TEventsStorage::TEventsStorage(QObject* pParent)
    : QObject(pParent)
{
}

TEventsStorage::~TEventsStorage() = default;

void TEventsStorage::onEventsUpdated(marok::news::TEventList StortedEventList)
{
    m_events = std::move(StortedEventList);
}

}  // namespace marok::news
