#pragma once

#include <QString>

namespace marok::config {
class TClientOptions;
}

namespace marok::screenshot {

// Event types of screenshots. 1 to 13 are the server's events, 50 to 53 the client's own.
namespace screenshotevent {
constexpr int NONE = 0;
constexpr int BACKLOG_FRAME = 100;
constexpr int MANUAL = 101;
}  // namespace screenshotevent

// The text that names the event in its file names; "Screenshot" for a type without one.
QString screenshotEventFileNameText(int eventType);

// An event with an option of its own is taken only when both that option and the master switch
// are on; every other type always is.
bool isScreenshotEventEnabled(const marok::config::TClientOptions& options, int eventType);

}  // namespace marok::screenshot
