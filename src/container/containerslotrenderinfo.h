#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TObjectAppearanceInstance;
}

namespace marok::container {

// What one inventory or container slot shows, as the container render provider fills it.
struct TContainerSlotRenderInfo
{
    qint32 slotId = 0;
    // Empty for an empty slot.
    std::shared_ptr<marok::appearances::TObjectAppearanceInstance> pObject;
    QString text;
    bool acceptsDrop = false;
    bool isUpdatable = false;
    qint32 tutorialMarkerId = 0;
    QString lootContainerTooltip;
};

}  // namespace marok::container
