/*
 * Keeps a record of inventory count, name and value for each object identity. A setter that
 * changes something starts a timer instead of signalling at once, so a burst of updates reaches
 * listeners as one objectInfosChanged. The signal therefore needs a running event loop in this
 * object's thread and arrives after the setter has returned.
 */
#include "container/objectappearanceinstanceinfostorage.h"

namespace marok::container {

TObjectAppearanceInstanceInfoStorage::TObjectAppearanceInstanceInfoStorage(QObject* pParent)
    : QObject(pParent)
{
    m_changedTimer.setSingleShot(true);
    // With an interval of 0 the timer fires when control is back in the event loop. Starting it
    // while it is pending just restarts it, so fifty changes in one go still give one signal.
    m_changedTimer.setInterval(0);
    connect(&m_changedTimer, &QTimer::timeout, this,
            &TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged);
}

TObjectAppearanceInstanceInfoStorage::~TObjectAppearanceInstanceInfoStorage() = default;

void TObjectAppearanceInstanceInfoStorage::resetInventoryCounts()
{
    for (auto entry = m_objectInfos.begin(); entry != m_objectInfos.end();) {
        entry->second.inventoryCount = 0;
        // A record without name and value holds nothing once its count is 0, so it is dropped;
        // reading its count still gives 0. One with a name or a value stays.
        if (entry->second.name.isEmpty() && entry->second.value == 0)
            entry = m_objectInfos.erase(entry);
        else
            ++entry;
    }
}

void TObjectAppearanceInstanceInfoStorage::setInventoryCount(const TIdentity& identity, qint32 count)
{
    // Creates the record if the identity is new, so the setters can be called in any order.
    TObjectInfo& info = m_objectInfos[identity];
    if (info.inventoryCount == count)
        return;
    info.inventoryCount = count;
    m_changedTimer.start();
}

qint32 TObjectAppearanceInstanceInfoStorage::getInventoryCount(const TIdentity& identity) const
{
    const TObjectInfo* pInfo = find(identity);
    return pInfo ? pInfo->inventoryCount : 0;
}

void TObjectAppearanceInstanceInfoStorage::setName(const TIdentity& identity, const QString& name)
{
    TObjectInfo& info = m_objectInfos[identity];
    if (info.name == name)
        return;
    info.name = name;
    m_changedTimer.start();
}

QString TObjectAppearanceInstanceInfoStorage::getName(const TIdentity& identity) const
{
    const TObjectInfo* pInfo = find(identity);
    return pInfo ? pInfo->name : QString();
}

void TObjectAppearanceInstanceInfoStorage::setValue(const TIdentity& identity, qint32 value)
{
    TObjectInfo& info = m_objectInfos[identity];
    if (info.value == value)
        return;
    info.value = value;
    m_changedTimer.start();
}

qint32 TObjectAppearanceInstanceInfoStorage::getValue(const TIdentity& identity) const
{
    const TObjectInfo* pInfo = find(identity);
    return pInfo ? pInfo->value : 0;
}

void TObjectAppearanceInstanceInfoStorage::onAsyncEmitObjectInfosChanged()
{
    Q_EMIT objectInfosChanged();
}

// Looks up without creating a record, which lets the getters stay const and adds no entries for
// unknown identities. The pointer leads into the map and must not be kept across
// resetInventoryCounts, which may erase the record.
const TObjectInfo* TObjectAppearanceInstanceInfoStorage::find(const TIdentity& identity) const
{
    const auto found = m_objectInfos.find(identity);
    return found == m_objectInfos.end() ? nullptr : &found->second;
}

}  // namespace marok::container
