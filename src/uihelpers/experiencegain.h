#pragma once

#include "cyclopedia/iexperienceperhourprovider.h"

namespace marok::shared {

// Tells whether the experience gain rate changed since the last update.
class IExperienceGainChangeTracker
{
public:
    virtual ~IExperienceGainChangeTracker() = default;
    virtual bool updateExperienceGain(double rate) = 0;
};

// Remembers the last rate (0 at first), so the first rate other than 0 is a change.
class TExperienceGainChangeTracker : public IExperienceGainChangeTracker
{
public:
    bool updateExperienceGain(double rate) override;

private:
    double m_lastRate = 0.0;
};

// Never reports a change.
class TNullExperienceGainChangeTracker : public IExperienceGainChangeTracker
{
public:
    bool updateExperienceGain(double rate) override;
};

// Reports no experience per hour or minute.
class TNullExperiencePerHourProvider : public cyclopedia::IExperiencePerHourProvider
{
public:
    double getExperiencePerHour() const override { return 0.0; }
    double getExperiencePerMinute() const override { return 0.0; }
};

}  // namespace marok::shared
