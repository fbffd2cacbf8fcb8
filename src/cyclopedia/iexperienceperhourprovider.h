#pragma once

namespace marok::cyclopedia {

// Experience the player gains per hour and per minute at the current pace.
class IExperiencePerHourProvider
{
public:
    virtual ~IExperiencePerHourProvider() = default;
    virtual double getExperiencePerHour() const = 0;
    virtual double getExperiencePerMinute() const = 0;
};

}  // namespace marok::cyclopedia
