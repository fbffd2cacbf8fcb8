/*
 * Computes what is left of a passive ability's cooldown and joins two cooldown spans into the one
 * that blocks longer.
 */
#include "game/cooldownprogress.h"

#include <algorithm>

namespace marok::game {

qint64 TPassiveAbilityCooldown::remainingAt(qint64 wallClockMilliseconds) const
{
    if (!running)
        return remainingAtReceipt;
    // With 5000 left at receipt time 100000, a clock at 102000 gives 3000 and one at 106000 gives
    // 0.
    return std::max<qint64>(0, remainingAtReceipt + receivedAt - wallClockMilliseconds);
}

TCooldownProgress mergeCooldownProgress(const TCooldownProgress& running, const TCooldownProgress& next)
{
    // An idle side drops out, whatever its total and end say.
    if (running.remaining == 0)
        return next;
    if (next.remaining == 0)
        return running;
    const qint64 runningStart = running.start();
    const qint64 nextStart = next.start();
    if (runningStart > next.end)
        return running;
    if (nextStart > running.end)
        return next;
    if (nextStart >= runningStart && next.end <= running.end)
        return running;
    if (runningStart >= nextStart && running.end <= next.end)
        return next;
    TCooldownProgress merged = running.end < next.end ? next : running;
    // Spans 300 to 1300 and 800 to 1800 give the second one with total 1500, its start moved back
    // to 300.
    merged.total = merged.end - std::min(runningStart, nextStart);
    return merged;
}

}  // namespace marok::game
