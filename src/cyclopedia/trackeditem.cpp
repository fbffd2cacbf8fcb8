/*
 * Builds one entry of the tracking list from an appearance instance, keeping the instance and a
 * copy of its type id.
 */
#include "cyclopedia/trackeditem.h"

#include "appearances/appearanceinstance.h"

#include <utility>

namespace marok::cyclopedia {

// The instance must not be null. The type id is read through the member, which is declared first
// and so already set, because the parameter has been moved from by then.
TTrackedItem::TTrackedItem(std::shared_ptr<marok::appearances::TAppearanceInstance> pAppearanceInstance,
                           qint32 trackedSince)
    : m_pAppearanceInstance(std::move(pAppearanceInstance))
    , m_appearanceTypeId(m_pAppearanceInstance->getAppearanceType().m_id)
    , m_trackedSince(trackedSince)
{
}

}  // namespace marok::cyclopedia
