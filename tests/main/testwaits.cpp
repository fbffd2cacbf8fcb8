#include "main/testwaits.h"

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>

namespace marok::test {

namespace {

constexpr double DEFAULT_WAIT_LIMIT_MILLISECONDS = 60000.0;
constexpr int WAIT_LIMITS_PER_FIXTURE_LIFETIME = 5;

// Read on every call, so that a test may change the variable; anything that is not a finite,
// positive number counts as unset rather than turning every wait into an instant failure.
double timeoutScale()
{
    bool ok = false;
    const double scale = qEnvironmentVariable("MAROK_TEST_TIMEOUT_SCALE").trimmed().toDouble(&ok);
    return ok && std::isfinite(scale) && scale > 0.0 ? scale : 1.0;
}

// How many times over the machine's cores are asked for, at least 1: a test, its fixtures and the
// client share them with whatever else runs, and a limit has to grow with the share each gets.
double loadFactor()
{
    double load = 0.0;
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return getloadavg(&load, 1) == 1 && std::isfinite(load) ? std::max(1.0, load / cores) : 1.0;
}

int clampedToInt(double value)
{
    return static_cast<int>(std::clamp(value, 1.0, double(std::numeric_limits<int>::max())));
}

}  // namespace

int waitLimitMilliseconds(int factor)
{
    return clampedToInt(DEFAULT_WAIT_LIMIT_MILLISECONDS * timeoutScale() * loadFactor() * std::max(factor, 1));
}

int fixtureLifetimeSeconds()
{
    return std::max(1, waitLimitMilliseconds(WAIT_LIMITS_PER_FIXTURE_LIFETIME) / 1000);
}

bool waitForEarlierEvents()
{
    // The context goes with this call: a marker still queued when the wait gave up is dropped.
    QObject marker;
    bool posted = false;
    bool timed = false;
    QMetaObject::invokeMethod(
        &marker, [&posted] { posted = true; }, Qt::QueuedConnection);
    QTimer::singleShot(0, &marker, [&timed] { timed = true; });
    return QTest::qWaitFor([&] { return posted && timed; }, waitLimitMilliseconds());
}

}  // namespace marok::test
