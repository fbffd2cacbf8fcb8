#pragma once

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::gamewindow {

// Whether object and outfit pictures are drawn with smooth texture filtering: the client's
// antialiasing mode is "antialiasing". False without options.
bool clientSettingSmoothFiltering(const std::shared_ptr<marok::config::TClientOptions>& pClientOptions);

}  // namespace marok::gamewindow
