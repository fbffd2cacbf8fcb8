#pragma once

#include "shared/clock/timeunits.h"

#include <QObject>

#include <memory>

namespace marok::appearances {

class TAppearanceInstanceFactory;

// The storages of appearance instances that QML items create through the root-context
// property "AppearanceInstanceGenericStorageManager", animated once per frame. No storage
// exists yet; the manager remembers the last frame it was given.
class TAppearanceInstanceGenericStoragesManager : public QObject
{
    Q_OBJECT

public:
    TAppearanceInstanceGenericStoragesManager(std::shared_ptr<TAppearanceInstanceFactory> pFactory,
                                              QObject* pParent = nullptr);
    ~TAppearanceInstanceGenericStoragesManager() override;

    // Advances the animations of every storage to the frame time.
    void updateAnimations(const ::shared::TMilliseconds& TimestampMilliseconds);
    // The time of the last frame, or -1 before the first.
    ::shared::TMilliseconds getLastAnimationTimestamp() const { return m_lastAnimationTimestamp; }

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    ::shared::TMilliseconds m_lastAnimationTimestamp = -1;
};

}  // namespace marok::appearances
