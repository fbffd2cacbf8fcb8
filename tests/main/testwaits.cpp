#include "main/testwaits.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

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

int clampedToInt(double value)
{
    return static_cast<int>(std::clamp(value, 1.0, double(std::numeric_limits<int>::max())));
}

}  // namespace

int waitLimitMilliseconds(int factor)
{
    return clampedToInt(DEFAULT_WAIT_LIMIT_MILLISECONDS * timeoutScale() * std::max(factor, 1));
}

int fixtureLifetimeSeconds()
{
    return std::max(1, waitLimitMilliseconds(WAIT_LIMITS_PER_FIXTURE_LIFETIME) / 1000);
}

}  // namespace marok::test
