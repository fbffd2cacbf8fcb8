#pragma once

// The supply stash's and the imbuing's server bodies as the game server writes them, for tests
// that feed a session or script the fake game server.
#include "serverbodywriter.h"

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace marok::test {

struct TImbuementBody
{
    quint32 id = 0;
    QString name;
    QString description;
    QString category;
    quint16 iconId = 0;
    quint32 durationSeconds = 0;
    bool premiumOnly = false;
    // Type id, name and required count of each astral source.
    struct TSource
    {
        quint16 typeId;
        QString name;
        quint16 count;
    };
    std::vector<TSource> sources;
    quint32 goldCost = 0;
    // Whole percent.
    quint8 successRate = 0;
    quint32 protectionGoldCost = 0;
};

struct TImbuingSlotBody
{
    bool imbued = false;
    TImbuementBody imbuement;
    quint32 remainingSeconds = 0;
    quint32 clearPrice = 0;
};

struct TImbuementDurationBody
{
    bool used = false;
    QString name;
    quint16 iconId = 0;
    quint32 remainingSeconds = 0;
    bool running = false;
};

// Stash (41): the counts by type and the free slots.
inline QByteArray stashBody(const std::vector<std::pair<quint16, quint32>>& counts, quint16 freeSlots)
{
    TWireWriter body(41);
    body.u16(counts.size());
    for (const auto& [typeId, count] : counts)
        body.u16(typeId).u32(count);
    return body.u16(freeSlots).bytes();
}

// The catalogue's stash, which the fake world's supply crate opens too: 1,000 beast pelts, 20
// bat wings and an iron helm, 5 slots free.
QByteArray catalogueStashBody();

// SpecialContainersAvailable (42).
inline QByteArray specialContainersBody(bool stashAvailable, bool marketAvailable)
{
    return TWireWriter(42).u8(stashAvailable ? 1 : 0).u8(marketAvailable ? 1 : 0).bytes();
}

// ShowMessageDialog (237); 30 is the stash's retrieve error.
inline QByteArray showMessageDialogBody(quint8 dialogType, const QString& message)
{
    return TWireWriter(237).u8(dialogType).text(message).bytes();
}

inline void writeImbuement(TWireWriter& body, const TImbuementBody& imbuement)
{
    body.u32(imbuement.id).text(imbuement.name).text(imbuement.description).text(imbuement.category);
    body.u16(imbuement.iconId).u32(imbuement.durationSeconds).u8(imbuement.premiumOnly ? 1 : 0);
    body.u8(imbuement.sources.size());
    for (const TImbuementBody::TSource& source : imbuement.sources)
        body.u16(source.typeId).text(source.name).u16(source.count);
    body.u32(imbuement.goldCost).u8(imbuement.successRate).u32(imbuement.protectionGoldCost);
}

// ImbuingDialogRefresh (235) for an object of an upgradeable type (its tier follows its id).
inline QByteArray imbuingRefreshBody(quint16 objectTypeId, quint8 tier, const std::vector<TImbuingSlotBody>& slotList,
                                     const std::vector<TImbuementBody>& offers,
                                     const std::vector<std::pair<quint16, quint16>>& stock)
{
    TWireWriter body(235);
    body.u16(objectTypeId).u8(tier).u8(slotList.size());
    for (const TImbuingSlotBody& slot : slotList) {
        body.u8(slot.imbued ? 1 : 0);
        if (!slot.imbued)
            continue;
        writeImbuement(body, slot.imbuement);
        body.u32(slot.remainingSeconds).u32(slot.clearPrice);
    }
    body.u16(offers.size());
    for (const TImbuementBody& offer : offers)
        writeImbuement(body, offer);
    body.u32(stock.size());
    for (const auto& [typeId, count] : stock)
        body.u16(typeId).u16(count);
    return body.bytes();
}

// ImbuementDurations (93) for one worn object of an upgradeable type.
inline QByteArray imbuementDurationsBody(quint8 inventoryPosition, quint16 objectTypeId, quint8 tier,
                                         const std::vector<TImbuementDurationBody>& entries)
{
    TWireWriter body(93);
    body.u8(1).u8(inventoryPosition).u16(objectTypeId).u8(tier).u8(entries.size());
    for (const TImbuementDurationBody& entry : entries) {
        body.u8(entry.used ? 1 : 0);
        if (entry.used)
            body.text(entry.name).u16(entry.iconId).u32(entry.remainingSeconds).u8(entry.running ? 1 : 0);
    }
    return body.bytes();
}

// The catalogue's imbuements, which the fake world's shrine offers too: Leech in place, Strike
// and the premium Void on offer.
TImbuementBody catalogueImbuement(quint32 imbuementId);

inline TImbuementBody leechImbuement()
{
    return catalogueImbuement(5);
}

inline TImbuementBody strikeImbuement()
{
    return catalogueImbuement(17);
}

inline TImbuementBody voidImbuement()
{
    return catalogueImbuement(18);
}

// What the catalogue's blade holds in its slots at the start.
std::vector<TImbuingSlotBody> catalogueBladeSlots();

// The catalogue's tempered blade (114) of tier 2: Leech in slot 0 with 7,200 of 72,000 seconds
// left, slot 1 free; Strike and Void on offer; 12,000 beast pelts owned.
QByteArray bladeImbuingRefreshBody();

// The blade worn in the left hand (6) with Strike running for two hours and one empty slot.
inline QByteArray bladeDurationsBody()
{
    return imbuementDurationsBody(6, 114, 2, {TImbuementDurationBody{true, "Strike", 17, 7200, true}, {}});
}

}  // namespace marok::test
