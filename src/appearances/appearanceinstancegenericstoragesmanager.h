#pragma once

#include "shared/clock/timeunits.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::appearances {

class TAppearanceInstanceFactory;
class TAppearanceInstanceGenericStorage;

// The storages of appearance instances that QML items create through the root-context
// property "AppearanceInstanceGenericStorageManager", animated once per frame. It holds them
// weakly and forgets a storage on the first update after it is gone.
class TAppearanceInstanceGenericStoragesManager : public QObject
{
    Q_OBJECT

public:
    TAppearanceInstanceGenericStoragesManager(std::shared_ptr<TAppearanceInstanceFactory> pFactory,
                                              QObject* pParent = nullptr);
    ~TAppearanceInstanceGenericStoragesManager() override;

    // Makes a storage with the manager's factory and animates it from the next frame on.
    std::shared_ptr<TAppearanceInstanceGenericStorage> createStorage();
    void addStorage(const std::weak_ptr<TAppearanceInstanceGenericStorage>& pStorage);
    std::size_t getStorageCount() const { return m_storages.size(); }
    const std::shared_ptr<TAppearanceInstanceFactory>& getFactory() const { return m_pFactory; }

    // Advances every instance of every animating storage; a storage that changed emits
    // appearancesUpdated once.
    void updateAnimations(const ::shared::TMilliseconds& TimestampMilliseconds);
    // The time of the last frame, or -1 before the first.
    ::shared::TMilliseconds getLastAnimationTimestamp() const { return m_lastAnimationTimestamp; }

private:
    std::shared_ptr<TAppearanceInstanceFactory> m_pFactory;
    std::vector<std::weak_ptr<TAppearanceInstanceGenericStorage>> m_storages;
    ::shared::TMilliseconds m_lastAnimationTimestamp = -1;
};

}  // namespace marok::appearances
