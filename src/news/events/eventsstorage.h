#pragma once

#include "news/events/eventinformation.h"

#include <QObject>

namespace marok::news {

// The last event list, which the calendar reads whenever it opens.
class TEventsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TEventsStorage(QObject* pParent = nullptr);
    ~TEventsStorage() override;

    const TEventList& events() const { return m_events; }

public Q_SLOTS:
    void onEventsUpdated(marok::news::TEventList StortedEventList);

private:
    TEventList m_events;
};

}  // namespace marok::news
