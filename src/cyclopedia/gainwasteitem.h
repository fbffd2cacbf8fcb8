#pragma once

#include <QString>
#include <QtGlobal>

#include <boost/circular_buffer.hpp>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::cyclopedia {

// One item type in the gain-and-waste analyser: its counts per minute, newest last, over the
// last 60 minutes plus a window of 15 that always exists for the value metrics.
class TGainWasteItem
{
public:
    // The window the value metrics read: always present, never counted as recent.
    static constexpr std::size_t METRICS_WINDOW = 15;
    static constexpr std::size_t RECENT_MINUTES = 60;
    static constexpr std::size_t CAPACITY = RECENT_MINUTES + METRICS_WINDOW;

    // The name is the looted-item message's text; a wasted item starts with an empty one.
    TGainWasteItem(QString name, std::shared_ptr<marok::appearances::TAppearanceInstance> pAppearanceInstance);

    // The items of the current and the 59 minutes before it.
    quint32 getRecentCount() const;
    // Counts a further report of the type in the current minute.
    void addAmount(quint32 amount);
    // A new minute begins; beyond the capacity the oldest minute goes.
    void startNewMinute() { m_countsPerMinute.push_back(0u); }

    std::shared_ptr<marok::appearances::TAppearanceInstance> m_pAppearanceInstance;
    // Oldest first; the newest is the current minute's.
    boost::circular_buffer<quint32> m_countsPerMinute;
    quint64 m_unitValue = 0;
    quint32 m_totalCount = 0;
    quint16 m_appearanceTypeId = 0;
    QString m_name;
};

}  // namespace marok::cyclopedia
