/*
 * Defines the shared server time constants during static initialization, so initializers of
 * globals elsewhere must not rely on them.
 */
#include "game/servertime.h"

namespace marok::game {

const QTimeZone SERVER_TIME_ZONE(QByteArrayLiteral("Europe/Berlin"));
const QTime DAILY_RESET_TIME(10, 0, 0, 0);

}  // namespace marok::game
