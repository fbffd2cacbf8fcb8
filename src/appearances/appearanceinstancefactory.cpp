#include "appearances/appearanceinstancefactory.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"

namespace marok::appearances {

TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
                                                       QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pAppearanceInstanceTracker(std::make_shared<TAppearanceInstanceTracker>())
{
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

std::shared_ptr<TAppearanceInstanceTracker> TAppearanceInstanceFactory::getAppearanceInstanceTracker() const
{
    return m_pAppearanceInstanceTracker;
}

}  // namespace marok::appearances
