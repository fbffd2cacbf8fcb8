/*
 * Reads the client's antialiasing option to decide on smooth filtering.
 */
#include "gamewindow/framework/smoothfiltering.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"

namespace marok::gamewindow {

namespace {
constexpr int ANTIALIASING_MODE_ANTIALIASING = 1;
}

bool clientSettingSmoothFiltering(const std::shared_ptr<marok::config::TClientOptions>& pClientOptions)
{
    // The pointer is tested first, so missing options give false before anything is read.
    return pClientOptions
        && pClientOptions->getIntOption(marok::config::EClientOption::AntialiasingMode)
        == ANTIALIASING_MODE_ANTIALIASING;
}

}  // namespace marok::gamewindow
