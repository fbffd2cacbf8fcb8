#include "qmlcomponents/appearancetypehelperqmlservice.h"

namespace marok::qmlcomponents {

TAppearanceTypeHelperQmlService::TAppearanceTypeHelperQmlService(
    std::shared_ptr<appearances::TAppearancesManager> pAppearancesManager, QObject* pParent)
    : QObject(pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TAppearanceTypeHelperQmlService::~TAppearanceTypeHelperQmlService() = default;

}  // namespace marok::qmlcomponents
