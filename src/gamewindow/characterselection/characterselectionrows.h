#pragma once

#include "authentication/authenticationtypes.h"
#include "gamewindow/characterselection/characterinformationmodeldata.h"

#include <QByteArray>
#include <QCollator>
#include <QString>
#include <QtGlobal>

// The pure rules of the character list: what a row shows, in which order the rows come, and
// the account's status line. The controller only keeps the state they are applied to.
namespace marok::gamewindow {

// The columns of the list view, in view order.
enum ECharacterSelectionColumn : int {
    OutfitColumn = 0,
    CharacterColumn = 1,
    StatusColumn = 2,
    LevelColumn = 3,
    VocationColumn = 4,
    WorldColumn = 5,
};

// How a pinned character is kept in the options: the SHA-256 digest (32 raw bytes) of the
// name's UTF-8 form, so that names outside any 8-bit code page stay distinct.
QByteArray pinnedCharacterDigest(const QString& characterName);

// The account's tournament standing that every row depends on.
struct TTournamentStanding
{
    // 0 no ticket, 1 pending, 2 regular ticket, 3 restricted-store ticket.
    int ticketPurchaseState = 0;
    // 0 registration, 1 running, 2 finished, -1 no tournament.
    int phase = -1;
};

// What a world without an entry in the answer is shown as: empty texts and an unknown PvP type.
authentication::TWorldListEntry unknownWorldEntry();

// The row of one character on its world (the unknown world entry when the answer has none).
TCharacterInformationModelData::TValues characterRowValues(const authentication::TCharacterListEntry& character,
                                                           const authentication::TWorldListEntry& world,
                                                           const TTournamentStanding& standing, bool isPinned);

// The order of the rows: pinned ones first, then by the chosen column and direction, ties by
// name in ascending order whatever the direction.
class TCharacterRowOrder
{
public:
    // The collator should compare numerically and ignore case.
    TCharacterRowOrder(const QCollator& collator, int column, Qt::SortOrder order);

    bool operator()(const TCharacterInformationModelData& left, const TCharacterInformationModelData& right) const;

private:
    int columnDifference(const TCharacterInformationModelData& left, const TCharacterInformationModelData& right) const;

    const QCollator& m_collator;
    int m_column;
    Qt::SortOrder m_order;
};

// The collator of the list: the application locale, numbers by value, case ignored.
QCollator characterNameCollator();

// The status line above the list. Premium kind 0 free, 1 premium with a day count, 2 free
// premium; account status 0 normal, 1 frozen, 2 suspended. Fewer than 14 days left show in a
// warning colour, so the text is styled text.
QString accountPremiumStatusText(int accountStatus, int premiumKind, quint16 premiumDays);

}  // namespace marok::gamewindow
