#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::imbuing {

// One ingredient of an imbuement, or one entry of the player's ingredient stock (without name).
struct TAstralSource
{
    quint16 objectTypeId = 0;
    quint32 count = 0;
    QString name;

    bool operator==(const TAstralSource& other) const
    {
        return objectTypeId == other.objectTypeId && count == other.count && name == other.name;
    }
};

// One imbuement as the dialog offers it; the default record stands for an empty slot.
struct TImbuementData
{
    quint32 id = 0;
    QString name;
    QString description;
    QString groupName;
    quint32 iconId = 0;
    quint64 durationSeconds = 0;
    std::vector<TAstralSource> astralSources;
    quint32 goldCost = 0;
    quint32 protectionGoldCost = 0;
    // 0 to 1.
    double successRate = 0.0;
    bool premiumOnly = false;
};

struct TImbuingSlot
{
    TImbuementData imbuement;
    quint64 remainingSeconds = 0;
    quint32 clearingCost = 0;
    bool isEmpty = true;
};

struct TImbuingTier
{
    bool present = false;
    quint8 value = 0;
};

// Everything the imbuing dialog shows for one item.
struct TImbuingData
{
    quint16 objectTypeId = 0;
    TImbuingTier tier;
    std::vector<TImbuingSlot> itemSlots;
    std::vector<TImbuementData> applicableImbuements;
    std::vector<TAstralSource> astralSourceStock;
};

// One slot of an imbued item as the tracker shows it.
struct TImbuementDurationEntry
{
    bool occupied = false;
    QString name;
    quint32 iconId = 0;
    quint64 remainingMilliseconds = 0;
    bool isRunning = false;
};

struct TImbuedObjectInformation
{
    int inventorySlot = 0;
    std::shared_ptr<marok::appearances::TAppearanceInstance> pItem;
    std::vector<TImbuementDurationEntry> imbuements;
};

}  // namespace marok::imbuing
