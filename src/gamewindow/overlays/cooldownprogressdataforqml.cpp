/*
 * Holds the values of one cooldown icon, fixed at construction and brought into a range that QML's
 * int can carry.
 */
#include "gamewindow/overlays/cooldownprogressdataforqml.h"

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

namespace {
// Clamps before narrowing: -5 becomes 0 and 3000000000 becomes 2147483647 instead of wrapping.
int cooldownDurationForQml(qint64 milliseconds)
{
    return int(std::clamp<qint64>(milliseconds, 0, std::numeric_limits<int>::max()));
}
}  // namespace

// The two durations are limited independently, so remaining may still exceed total.
TCooldownProgressDataForQML::TCooldownProgressDataForQML(QString sourceURL, qint64 remainingMilliseconds,
                                                         qint64 totalMilliseconds, QString tooltip)
    : m_sourceURL(std::move(sourceURL))
    , m_remainingDurationMilliseconds(cooldownDurationForQml(remainingMilliseconds))
    , m_totalDurationMilliseconds(std::max(1, cooldownDurationForQml(totalMilliseconds)))
    , m_tooltip(std::move(tooltip))
{
}

TCooldownProgressDataForQML::~TCooldownProgressDataForQML() = default;

}  // namespace marok::gamewindow
