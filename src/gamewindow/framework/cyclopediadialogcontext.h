#pragma once

#include "bossbestiary/bosstiaryfilter.h"
#include "shared/geometry/worldmapsubfieldcoordinate.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <boost/variant.hpp>

// What each cyclopedia tab keeps of its page when the player leaves it, so that the dialog's
// back button can bring the page back. The frame only stores, copies and compares them; each
// tab fills and reads its own.

namespace marok::gamewindow {

struct TItemInfoBacklogContext
{
    // -1 for no category.
    int categoryId = -1;
    QString nameFilter;
    bool filterByLevel = false;
    bool filterByVocation = false;
    bool onlyOneHandedWeapons = false;
    bool onlyTwoHandedWeapons = false;
    // 0 for none.
    quint16 selectedAppearanceTypeId = 0;
};

struct TMonsterBacklogContext
{
    int dialogState = 0;
    int classificationCurrentPage = 0;
    QString classificationId;
    QString searchString;
    int raceListCurrentPage = 0;
    quint16 selectedRaceId = 0;
};

struct TMonsterBonusEffectCyclopediaContext
{
    quint8 selectedBonusEffectId = 0;
    int temporarilySelectedMonsterIndex = 0;
};

struct TMapInfoCyclopediaContext
{
    // The camera's top-left point and zoom.
    marok::worldmap::TWorldMapSubfieldCoordinate topLeft;
    float scaleFactor = 1.0f;
};

struct THousesBacklogContext
{
    QString townFilter;
    int stateFilter = 0;
    int houseTypeFilter = 0;
    int sortOrder = 0;
    quint32 selectedHouseId = 0;
    marok::worldmap::TWorldMapSubfieldCoordinate cameraCentre;
    float scaleFactor = 1.0f;
};

struct TCharacterInfoCyclopediaContext
{
    int characterId = 0;
    // The data type shown, and the page of the deaths or kills (1 for the other types).
    int category = 0;
    int page = 1;
};

struct TBosstiaryCyclopediaContext
{
    marok::bossbestiary::TBosstiaryFilter filter;
    quint16 currentPage = 0;
    quint8 entriesPerPage = 0;
};

struct TBossSlotsCyclopediaContext
{
};

// The cyclopedia's own names for three of them; the backlog names above stay for the tabs that
// say "backlog".
using TItemInfoCyclopediaContext = TItemInfoBacklogContext;
using TMonsterInfoCyclopediaContext = TMonsterBacklogContext;
using THousesInfoCyclopediaContext = THousesBacklogContext;

// Equal when every field is; floats compare as floats, so a context with a NaN zoom equals
// nothing, not even itself.
bool operator==(const TItemInfoBacklogContext& left, const TItemInfoBacklogContext& right);
bool operator==(const TMonsterBacklogContext& left, const TMonsterBacklogContext& right);
bool operator==(const TMonsterBonusEffectCyclopediaContext& left, const TMonsterBonusEffectCyclopediaContext& right);
bool operator==(const TMapInfoCyclopediaContext& left, const TMapInfoCyclopediaContext& right);
bool operator==(const THousesBacklogContext& left, const THousesBacklogContext& right);
bool operator==(const TCharacterInfoCyclopediaContext& left, const TCharacterInfoCyclopediaContext& right);
bool operator==(const TBosstiaryCyclopediaContext& left, const TBosstiaryCyclopediaContext& right);
bool operator==(const TBossSlotsCyclopediaContext& left, const TBossSlotsCyclopediaContext& right);

// One tab's page, in the order of the alternatives above. Two contexts are equal when they hold
// the same alternative with equal fields (boost's variant compares so).
using TCyclopediaDialogContext =
    boost::variant<TItemInfoBacklogContext, TMonsterBacklogContext, TMonsterBonusEffectCyclopediaContext,
                   TMapInfoCyclopediaContext, THousesBacklogContext, TCharacterInfoCyclopediaContext,
                   TBosstiaryCyclopediaContext, TBossSlotsCyclopediaContext>;

}  // namespace marok::gamewindow

Q_DECLARE_METATYPE(marok::gamewindow::TCyclopediaDialogContext)
