#include "appearances/appearanceinstancetracker.h"

namespace marok::appearances {

TAppearanceInstanceTracker::TAppearanceInstanceTracker(QObject* pParent)
    : QObject(pParent)
{
}

TAppearanceInstanceTracker::~TAppearanceInstanceTracker() = default;

}  // namespace marok::appearances
