#include "news/events/eventqmlentry.h"

namespace marok::news {

TEventQMLEntry::TEventQMLEntry(const TEventInformation& event, bool startsOrEndsThatDay, QObject* pParent)
    : QObject(pParent)
    , m_title(event.name)
    , m_description(event.description)
    , m_primaryColor(event.colorLight)
    , m_secondaryColor(event.colorDark)
    , m_displayPriority(event.displayPriority)
    , m_startsOrEndsThatDay(startsOrEndsThatDay)
{
}

TEventQMLEntry::~TEventQMLEntry() = default;

bool eventEntryComesBefore(const TEventQMLEntry& first, const TEventQMLEntry& second)
{
    const auto firstPriority = quint32(first.displayPriority());
    const auto secondPriority = quint32(second.displayPriority());
    if (firstPriority != secondPriority)
        return firstPriority < secondPriority;
    return first.title() < second.title();
}

bool eventEntryObjectComesBefore(const QObject* pFirst, const QObject* pSecond)
{
    return eventEntryComesBefore(*static_cast<const TEventQMLEntry*>(pFirst),
                                 *static_cast<const TEventQMLEntry*>(pSecond));
}

}  // namespace marok::news
