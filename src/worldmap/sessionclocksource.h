#pragma once

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::worldmap {

// Where the frame-time predictor finds the clock a session runs on: real time for a live game,
// a time-lapse clock for a recorded one. The game session, a layer above the world map,
// answers it, so the world map needs no session header.
class ISessionClockSource
{
public:
    virtual ~ISessionClockSource() = default;

    // Empty when the session has no clock of its own.
    virtual std::shared_ptr<::shared::IClockService> getClockService() const = 0;
};

}  // namespace marok::worldmap
