#include "appearances/appearanceinstancefactory.h"

#include "appearances/appearancesmanager.h"

namespace marok::appearances {

TAppearanceInstanceFactory::TAppearanceInstanceFactory(std::shared_ptr<TAppearancesManager> pAppearancesManager,
                                                       QObject* pParent)
    : QObject(pParent), m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TAppearanceInstanceFactory::~TAppearanceInstanceFactory() = default;

}  // namespace marok::appearances
