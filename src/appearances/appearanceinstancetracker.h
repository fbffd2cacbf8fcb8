#pragma once

#include "appearances/appearancetypespritesheetmapping.h"
#include "sprites/spritesheetmetadata.h"

#include <QObject>
#include <QRecursiveMutex>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace marok::appearances {

class TAppearanceType;

// Counts the live appearance instances of each type and asks for the spritesheets of a type
// when its first instance appears, so that only sheets of things on show are decoded. Counts
// may change on any thread; each of the two maps has its own lock, never held together, and
// no signal is emitted under a lock.
class TAppearanceInstanceTracker
    : public QObject
    , public std::enable_shared_from_this<TAppearanceInstanceTracker>
{
    Q_OBJECT

public:
    // (category, type id)
    using TTypeKey = std::pair<int, quint16>;

    explicit TAppearanceInstanceTracker(
        std::shared_ptr<const sprites::TAppearanceTypeSpritesheetMapping> pSpritesheetMapping = nullptr,
        QObject* pParent = nullptr);
    ~TAppearanceInstanceTracker() override;

    // Makes the instance and counts it; its last owner's release uncounts it. The tracker must
    // itself be owned by a shared pointer.
    template <typename TInstance, typename... TArguments>
    std::shared_ptr<TInstance> make_shared(TArguments&&... arguments)
    {
        std::shared_ptr<TAppearanceInstanceTracker> pTracker = shared_from_this();
        auto* pInstance = new TInstance(std::forward<TArguments>(arguments)...);
        const TTypeKey key = typeKey(*pInstance);
        std::shared_ptr<TInstance> pShared(pInstance, [pTracker, key](TInstance* pReleased) {
            pTracker->decreaseInstanceCount(key);
            delete pReleased;
        });
        increaseInstanceCount(key);
        return pShared;
    }

    virtual void increaseInstanceCount(const TTypeKey& type);
    // Emits the sheets of every type once, in ascending order; counts nothing.
    virtual void requestSpritesheets(const std::set<TTypeKey>& types);
    // The same for a sorted vector without repeats, which a caller can reuse every frame.
    virtual void requestSpritesheetsOfSortedTypes(const std::vector<TTypeKey>& sortedTypes);
    virtual void decreaseInstanceCount(const TTypeKey& type);
    virtual qint32 getInstanceCount(const TTypeKey& type);
    // How many live types draw from the sheet; 0 for a sheet none uses.
    qint32 getSpritesheetUseCount(const sprites::TSpritesheetID& spritesheetID);

    template <typename TInstance>
    static TTypeKey typeKey(const TInstance& instance)
    {
        return {instance.getAppearanceType().m_category, instance.getAppearanceType().m_id};
    }

Q_SIGNALS:
    void loadSpritesheetWithID(marok::sprites::TSpritesheetID SpritesheetID);

private:
    sprites::TAppearanceTypeSpritesheetMapping::TSpritesheetIdSet spritesheetIds(const TTypeKey& type) const;

    std::map<int, std::map<quint16, qint32>> m_instanceCounts;
    QRecursiveMutex m_instanceCountsMutex;
    std::map<sprites::TSpritesheetID, qint32> m_spritesheetUseCounts;
    QRecursiveMutex m_spritesheetUseCountsMutex;
    std::shared_ptr<const sprites::TAppearanceTypeSpritesheetMapping> m_pSpritesheetMapping;
};

}  // namespace marok::appearances
