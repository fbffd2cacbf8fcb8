/*
 * Compares a rate with the one kept from the call before, exactly and without any tolerance.
 */
#include "uihelpers/experiencegain.h"

namespace marok::shared {

bool TExperienceGainChangeTracker::updateExperienceGain(double rate)
{
    if (rate == m_lastRate)
        return false;
    m_lastRate = rate;
    return true;
}

bool TNullExperienceGainChangeTracker::updateExperienceGain(double /*rate*/)
{
    return false;
}

}  // namespace marok::shared
