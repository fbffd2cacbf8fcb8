#include "appearances/appearanceinstancefactory.h"

#include "appearances/appearanceinstancetracker.h"
#include "appearances/appearancesmanager.h"

#include <stdexcept>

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

const TAppearanceType& TAppearanceInstanceFactory::getAppearanceType(int category, TAppearanceType::ID id) const
{
    try {
        if (m_pAppearancesManager && m_pAppearancesManager->hasAppearanceType(category, id))
            return m_pAppearancesManager->getAppearanceType(category, id);
    } catch (const std::out_of_range&) {
        // No catalogue loaded yet, or a category it does not have.
    }
    static const TAppearanceType FALLBACK_TYPE;
    return FALLBACK_TYPE;
}

}  // namespace marok::appearances
