/*
 * Turns a character, its world and the account's tournament standing into the display values of
 * one row, then supplies the comparison that sorts such rows. characterRowValues first decides
 * whether the character's details may show, and the world and rules texts follow that one decision
 * so that a row never mixes both forms. Sorting works on the row models rather than the login
 * entries, so changing what a row shows can also change where it lands. The premium status line is
 * built independently of the rows. No function here keeps state between calls.
 */
#include "gamewindow/characterselection/characterselectionrows.h"

#include "uihelpers/texts.h"

#include <QColor>
#include <QCryptographicHash>
#include <QLocale>
#include <QStringList>

#include <limits>

namespace marok::gamewindow {

namespace {

using TRow = TCharacterInformationModelData;

// World types 1 and 2 are matched by tickets 2 and 3, so the two numberings are off by one and
// must not be compared directly.
constexpr int NO_TOURNAMENT_WORLD = 0;
constexpr int REGULAR_TOURNAMENT_WORLD = 1;
constexpr int RESTRICTED_STORE_TOURNAMENT_WORLD = 2;
constexpr int REGULAR_TICKET = 2;
constexpr int RESTRICTED_TICKET = 3;
constexpr int PHASE_REGISTRATION = 0;
constexpr int PHASE_RUNNING = 1;
// Fewer days than this show in the warning colour.
constexpr int PREMIUM_DAYS_WARNING_BELOW = 14;
const QString HIDDEN_VALUE = QStringLiteral("---");
const QString LIST_SEPARATOR = QStringLiteral(", ");

// Saturates instead of wrapping: 3000000000 seconds becomes 2147483647, where a plain cast to a
// 32-bit int could turn negative.
int clampedSeconds(qint64 seconds)
{
    return int(qBound<qint64>(std::numeric_limits<int>::min(), seconds, std::numeric_limits<int>::max()));
}

// Combines the world's type with the account's ticket and phase. With ticket 3 on a world of type
// 1, registration gives TicketBoughtForOtherServertype, while the running phase gives
// NoTournament.
TRow::ETournamentParticipantState participantState(int worldTournamentType, const TTournamentStanding& standing)
{
    if (worldTournamentType == NO_TOURNAMENT_WORLD)
        return TRow::NoTournament;
    const int ticket = standing.ticketPurchaseState;
    // A pending ticket (1) does not count as bought, so during registration it still reads as
    // NoTicketBought.
    const bool bought = ticket == REGULAR_TICKET || ticket == RESTRICTED_TICKET;
    const bool match = (worldTournamentType == REGULAR_TOURNAMENT_WORLD && ticket == REGULAR_TICKET)
        || (worldTournamentType == RESTRICTED_STORE_TOURNAMENT_WORLD && ticket == RESTRICTED_TICKET);
    switch (standing.phase) {
    case PHASE_REGISTRATION:
        return match ? TRow::TicketBought : (bought ? TRow::TicketBoughtForOtherServertype : TRow::NoTicketBought);
    case PHASE_RUNNING:
        return match ? TRow::TournamentActive : TRow::NoTournament;
    default:
        return TRow::NoTournament;
    }
}

// When details are withheld the world's name is left out altogether, and the text tells only
// whether registration is open.
QString worldText(const authentication::TWorldListEntry& world, bool detailsShown, int phase)
{
    if (detailsShown) {
        QStringList parts{world.name};
        if (world.tournamentWorldType != NO_TOURNAMENT_WORLD)
            parts << qtTrId("characterselection_tournament_world");
        if (world.previewState != 0)
            parts << qtTrId("characterselection_experimental_world");
        return parts.join(LIST_SEPARATOR);
    }
    if (phase == PHASE_REGISTRATION)
        return qtTrId("characterselection_tournament_world") + QLatin1Char(' ') + qtTrId("tournament_phase_signup");
    return qtTrId("characterselection_not_acitve_tournament");
}

QString worldRulesText(const authentication::TWorldListEntry& world, bool detailsShown)
{
    QStringList parts;
    // The -1 of unknownWorldEntry reaches the name lookup as 4294967295 where int has 32 bits, so
    // that lookup has to cope with values outside the known types.
    if (detailsShown)
        parts << uihelpers::worldPvpTypeName(static_cast<unsigned int>(world.pvpType));
    if (world.tournamentWorldType == REGULAR_TOURNAMENT_WORLD)
        parts << qtTrId("tournament_type_regular");
    else if (world.tournamentWorldType == RESTRICTED_STORE_TOURNAMENT_WORLD)
        parts << qtTrId("tournament_type_restricted_store");
    return parts.join(LIST_SEPARATOR);
}

// Uncollected rewards first, then collected ones, then characters without one.
int dailyRewardRank(int state)
{
    // The ranks are subtracted from each other when sorting. An unlisted state gets -1 and
    // therefore sorts ahead of uncollected rewards in ascending order.
    switch (state) {
    case TRow::DailyRewardStateCollected:
        return 1;
    case TRow::DailyRewardStateNotCollected:
        return 0;
    case TRow::DailyRewardStateNotAvailable:
        return 2;
    default:
        return -1;
    }
}

}  // namespace

QByteArray pinnedCharacterDigest(const QString& characterName)
{
    // Hashes the exact spelling: names differing only in case get different digests, although the
    // list's collator treats them as equal.
    return QCryptographicHash::hash(characterName.toUtf8(), QCryptographicHash::Sha256);
}

authentication::TWorldListEntry unknownWorldEntry()
{
    authentication::TWorldListEntry world;
    world.pvpType = -1;
    return world;
}

TCharacterInformationModelData::TValues characterRowValues(const authentication::TCharacterListEntry& character,
                                                           const authentication::TWorldListEntry& world,
                                                           const TTournamentStanding& standing, bool isPinned)
{
    // A regular world always shows details; a tournament world does so only while the tournament
    // runs and this character takes part in it.
    const bool detailsShown = world.tournamentWorldType == NO_TOURNAMENT_WORLD
        || (standing.phase == PHASE_RUNNING && character.isTournamentParticipant);
    TRow::TValues row;
    row.characterName = character.name;
    row.level = detailsShown ? QString::number(character.level) : HIDDEN_VALUE;
    row.vocation = detailsShown ? character.vocation : HIDDEN_VALUE;
    row.world = worldText(world, detailsShown, standing.phase);
    row.worldRules = worldRulesText(world, detailsShown);
    // Without details the outfit keeps the defaults of a fresh row, so the look gives away no more
    // than the "---" texts do.
    if (detailsShown) {
        row.outfit.id = character.outfitId;
        row.outfit.headColor = character.headColor;
        row.outfit.torsoColor = character.torsoColor;
        row.outfit.legsColor = character.legsColor;
        row.outfit.detailColor = character.detailColor;
        row.outfit.firstAddOn = character.addon1;
        row.outfit.secondAddOn = character.addon2;
    }
    row.remainingDailySeconds = clampedSeconds(character.remainingDailyTournamentPlaytime);
    row.remainingEntireSeconds = clampedSeconds(character.remainingEntireTournamentPlaytime);
    row.tournamentParticipantState = participantState(world.tournamentWorldType, standing);
    row.dailyRewardState = character.dailyRewardState;
    row.isMainCharacter = character.isMainCharacter;
    row.isPinned = isPinned;
    row.isHidden = character.isHidden;
    row.tournamentPlaytimeType = character.tournamentPlaytimeAvailability;
    // The login answer carries no such sign.
    row.playtimeReductionOnActiveBattleSign = false;
    return row;
}

// Only a reference to the collator is kept, so it must outlive this object and every copy a sort
// algorithm makes of it.
TCharacterRowOrder::TCharacterRowOrder(const QCollator& collator, int column, Qt::SortOrder order)
    : m_collator(collator)
    , m_column(column)
    , m_order(order)
{
}

bool TCharacterRowOrder::operator()(const TCharacterInformationModelData& left,
                                    const TCharacterInformationModelData& right) const
{
    // Decided before the direction is applied, so pinned rows stay on top in descending order too.
    if (left.isPinned() != right.isPinned())
        return left.isPinned();
    int difference = columnDifference(left, right);
    // Negates the column result only. For levels 100 and 20 the comparison is positive, becomes
    // negative here, and 100 comes first.
    if (m_order == Qt::DescendingOrder)
        difference = -difference;
    if (difference != 0)
        return difference < 0;
    // The strict comparison yields false both ways for equal names, as sorting requires.
    return m_collator.compare(left.characterName(), right.characterName()) < 0;
}

int TCharacterRowOrder::columnDifference(const TCharacterInformationModelData& left,
                                         const TCharacterInformationModelData& right) const
{
    switch (m_column) {
    case OutfitColumn:
        return left.outfitId() - right.outfitId();
    case CharacterColumn:
        return m_collator.compare(left.characterName(), right.characterName());
    case StatusColumn:
        return dailyRewardRank(left.values().dailyRewardState) - dailyRewardRank(right.values().dailyRewardState);
    case LevelColumn:
        // Levels are compared as text, since a row may hold "---"; the collator's numeric mode is
        // what puts 20 before 100.
        return m_collator.compare(left.level(), right.level());
    case VocationColumn:
        return m_collator.compare(left.vocation(), right.vocation());
    case WorldColumn:
        return m_collator.compare(left.world(), right.world());
    default:
        // An unknown column makes all rows tie, leaving pins and names to set the order.
        return 0;
    }
}

QCollator characterNameCollator()
{
    QCollator collator{QLocale()};
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

QString accountPremiumStatusText(int accountStatus, int premiumKind, quint16 premiumDays)
{
    // Frozen and suspended are tested first, so they hide any premium time the account has.
    if (accountStatus == 1)
        return qtTrId("characterselection_status_frozen");
    if (accountStatus == 2)
        return qtTrId("characterselection_status_suspended");
    if (premiumKind == 0)
        return qtTrId("characterselection_status_free");
    if (premiumKind == 2)
        return qtTrId("characterselection_status_free_premium");
    // 13 days are coloured and 14 are not; 0 days also warn and use the plural text.
    const bool warn = premiumDays < PREMIUM_DAYS_WARNING_BELOW;
    const QString open = warn ? QStringLiteral("<font color=%1>").arg(QColor(248, 96, 96).name()) : QString();
    const QString close = warn ? QStringLiteral("</font>") : QString();
    const QString remaining = premiumDays == 1
        ? qtTrId("characterselection_status_premiumtime").arg(1)
        : qtTrId("characterselection_status_premiumtime_plural").arg(premiumDays);
    // The day text is the fourth argument but stands between the tags. Passing all four in one
    // call keeps a percent sign inside an inserted text from being taken for a placeholder.
    return QStringLiteral("%1 (%2%4%3)").arg(qtTrId("characterselection_status_premium"), open, close, remaining);
}

}  // namespace marok::gamewindow
