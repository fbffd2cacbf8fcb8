/*
 * Holds the drawable values of one offered item and exposes them to QML as read-only properties.
 * The slot number is set separately from the item, and setItem replaces all the other values
 * together, with a single signal serving every property.
 */
#pragma once

#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::trade {

// One slot of a side of the player trade, as the trade window draws it.
class TPlayerTradeObject : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotID READ getSlotID NOTIFY itemChanged FINAL)
    Q_PROPERTY(uint appearanceID READ getAppearanceID NOTIFY itemChanged FINAL)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY itemChanged FINAL)
    Q_PROPERTY(uint objectUpgradeTier READ getObjectUpgradeTier NOTIFY itemChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY itemChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY itemChanged FINAL)

public:
    using TInfo = marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    explicit TPlayerTradeObject(QObject* pParent = nullptr);
    ~TPlayerTradeObject() override;

    // Set by the window for the slot it shows.
    void setSlotID(quint32 slotId) { m_slotId = slotId; }
    // Emits itemChanged once when anything the window draws changed.
    void setItem(const std::shared_ptr<marok::appearances::TAppearanceInstance>& pObject);

    // Returns the number given to setSlotID, which emits nothing itself; the number should
    // therefore be in place before a view reads the object.
    uint getSlotID() const { return m_slotId; }
    uint getAppearanceID() const { return m_appearanceId; }
    uint getObjectCount() const { return m_objectCount; }
    uint getObjectUpgradeTier() const { return m_upgradeTier; }
    TInfo::ELiquidType getLiquidType() const { return m_liquidType; }
    TInfo::EHookDirection getHookDirection() const { return m_hookDirection; }

Q_SIGNALS:
    // Shared by all six properties, so one emission makes bindings read each of them again,
    // including those whose value stayed the same.
    void itemChanged();

private:
    quint32 m_slotId = 0;
    quint16 m_appearanceId = 0;
    // Count and tier are stored in eight bits, 0 to 255, though their getters return uint.
    quint8 m_objectCount = 0;
    quint8 m_upgradeTier = 0;
    // The defaults describe a slot before its first setItem call: appearance 0, count 0, no liquid
    // and no hook direction.
    TInfo::ELiquidType m_liquidType = TInfo::EMPTY;
    TInfo::EHookDirection m_hookDirection = TInfo::NONE;
};

}  // namespace marok::trade
