#pragma once

#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::cyclopedia {

// One object type on the item-tracking list, with the number of its drops seen since tracking
// began.
struct TTrackedItem
{
    // The instance shows the item in the list; `trackedSince` is the wall-clock second at which
    // tracking began.
    TTrackedItem(std::shared_ptr<marok::appearances::TAppearanceInstance> pAppearanceInstance, qint32 trackedSince);

    std::shared_ptr<marok::appearances::TAppearanceInstance> m_pAppearanceInstance;
    quint16 m_appearanceTypeId = 0;
    qint32 m_trackedSince = 0;
    quint32 m_dropCount = 0;
    // Added by the value threshold for the rest of the session; never saved.
    bool m_automatic = false;
};

}  // namespace marok::cyclopedia
