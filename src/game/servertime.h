#pragma once

#include <QTime>
#include <QTimeZone>

namespace marok::game {

// The game world's time zone ("Europe/Berlin", from tzdata) and the time of day, in that zone,
// of the server's daily reset.
extern const QTimeZone SERVER_TIME_ZONE;
extern const QTime DAILY_RESET_TIME;

}  // namespace marok::game
