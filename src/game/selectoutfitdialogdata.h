#pragma once

#include "shared/geometry/worldmapcoordinate.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace marok::game {

// What the outfit dialog is opened for. CharacterInfoShowSelection has no protocol value.
enum EDialogMode : int {
    SelectOutfit = 0,
    TryOutfit = 1,
    TryMount = 2,
    HirelingSelectOutfit = 3,
    HirelingTryOutfit = 4,
    CharacterInfoShowSelection = 5,
    ConfigureShowOffSocket = 6,
};

// Whether an offered outfit, mount or familiar is the player's or how it could be had.
enum EOutfitType : int {
    OutfitTypeOwned = 0,
    OutfitTypeStoreSold = 1,
    OutfitTypeUnavailableGoldenOutfit = 2,
    OutfitTypeUnavailableTokenOutfit = 3,
};

// A look type with its four palette colours; addons for outfits, 0 for mounts.
struct TOutfitDialogLook
{
    quint16 lookType = 0;
    quint8 head = 0;
    quint8 torso = 0;
    quint8 legs = 0;
    quint8 detail = 0;
    quint8 addons = 0;
    // The look type is an object's type: the look of a creature shown as an object.
    bool isObjectOutfit = false;

    bool operator==(const TOutfitDialogLook& other) const
    {
        return lookType == other.lookType && head == other.head && torso == other.torso && legs == other.legs
            && detail == other.detail && addons == other.addons && isObjectOutfit == other.isObjectOutfit;
    }
};

// One outfit, mount or familiar the dialog offers. The name is the server's text, shown as
// plain text.
struct TOutfitDialogEntry
{
    quint16 lookType = 0;
    QString name;
    quint8 addons = 0;
    EOutfitType type = OutfitTypeOwned;
    // Only for a store-sold entry; 0 otherwise.
    qint32 storeOfferId = 0;
};

// A show-off socket or a boss podium on the map and how it is shown.
struct TShowOffSocket
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    quint8 stackPosition = 0;
    quint16 objectTypeId = 0;
    quint8 showSocket = 0;
    quint8 showOutfit = 0;
    // 0 north .. 3 west; south until the server says otherwise.
    quint8 lookDirection = 2;
};

// The select-outfit dialog as the server opened it last.
struct TSelectOutfitDialogData
{
    TOutfitDialogLook currentOutfit;
    TOutfitDialogLook currentMount;
    quint16 currentFamiliar = 0;
    EDialogMode dialogMode = SelectOutfit;
    quint8 mounted = 1;
    quint8 randomMount = 0;
    qint32 hirelingCreatureId = 0;
    // The two look types of one outfit, one per gender; each ordered pair once.
    std::vector<std::pair<quint16, quint16>> outfitCounterparts;
    std::vector<TOutfitDialogEntry> outfits;
    std::vector<TOutfitDialogEntry> mounts;
    std::vector<TOutfitDialogEntry> familiars;
    TShowOffSocket showOffSocket;
};

struct TBossSkinData
{
    QString name;
    qint32 raceId = 0;
    TOutfitDialogLook outfit;
};

// The configure-boss-podium dialog as the server opened it last.
struct TConfigureBossPodiumData
{
    TOutfitDialogLook currentOutfit;
    quint16 bossRaceId = 0;
    std::vector<TBossSkinData> skins;
    TShowOffSocket podium;
};

}  // namespace marok::game

Q_DECLARE_METATYPE(std::shared_ptr<marok::game::TSelectOutfitDialogData>)
