#pragma once

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <set>
#include <utility>
#include <vector>

namespace marok::tournament {

enum class ETournamentTicketPurchaseState {
    NoTicket = 0,
    Pending = 1,
    RegularPurchased = 2,
    RestrictedPurchased = 3,
};

enum class ETournamentPossibleTicketAction {
    None = 0,
    CanBuyAndConfigure = 1,
    CanConfigure = 2,
};

enum class ETournamentPhase {
    Registration = 0,
    Running = 1,
    Finished = 2,
};

enum class ETournamentPlaytimeType {
    DailyOnly = 0,
    EntireOnly = 1,
    DailyAndEntire = 2,
};

// What the account holds and may do with a ticket of the running tournament.
struct TTournamentInfoPurchaseData
{
    ETournamentTicketPurchaseState TicketPurchaseState = ETournamentTicketPurchaseState::NoTicket;
    quint32 RegularTicketGoldPrice = 0;
    bool RestrictedTicketCoinPriceAvailable = false;
    quint32 RestrictedTicketCoinPrice = 0;
    ETournamentPossibleTicketAction PossibleTicketAction = ETournamentPossibleTicketAction::None;
    // Known only while a ticket can be bought or configured.
    bool HasRegularTournamentCharacter = false;
    bool HasRestrictedTournamentCharacter = false;
    quint16 MinimumLevelForTicket = 0;
};

// The tournament's calendar; dates and durations are server seconds.
struct TTournamentInfoPhaseData
{
    quint32 RegistrationBeginDate = 0;
    quint32 CycleBeginDate = 0;
    quint32 CycleEndDate = 0;
    ETournamentPhase CurrentPhase = ETournamentPhase::Registration;
    qint64 CompletePhaseSeconds = 0;
    // As the server counted when it sent the data; the storage keeps the receipt time beside it.
    qint64 RemainingPhaseSeconds = 0;
};

// The rules the tournament worlds play by.
struct TTournamentConfigurationData
{
    int PvpType = 0;
    ETournamentPlaytimeType PlaytimeType = ETournamentPlaytimeType::DailyOnly;
    qint64 DailyPlaytime = 0;
    qint64 EntirePlaytime = 0;
    bool PlaytimeReductionOnActiveBattleSign = false;
    bool SharedExperienceActive = false;
    quint16 DeathPenaltyModifier = 0;
    quint16 ExperienceMultiplier = 0;
    quint16 SkillMultiplier = 0;
    quint16 SpawnRateMultiplier = 0;
    quint16 LootProbability = 0;
    quint8 RentPercentage = 0;
    quint8 HouseAuctionDurations = 0;
    // JSON texts the information page reads.
    QString ScoreRules;
    QString Rewards;
    QString CycleName;
};

// The choices a ticket can be configured with, and the current choice.
struct TTournamentInfoTicketConfigurationData
{
    std::set<QString> RegularRegions;
    std::set<QString> RestrictedRegions;
    std::set<quint8> Vocations;
    std::set<QString> StartingLocations;
    // Empty and 0 while the ticket has no configuration yet.
    QString CurrentRegion;
    quint8 CurrentVocation = 0;
    QString CurrentStartingLocation;
};

// One tournament character of the account with its results.
struct TTournamentCharacterInfoData
{
    struct TUnclaimedItem
    {
        quint8 RewardId = 0;
        quint16 TypeId = 0;
    };
    struct TClaimedItem
    {
        quint16 TypeId = 0;
        quint8 Amount = 0;
    };

    quint32 CharacterId = 0;
    QString Name;
    quint32 CompletedTournaments = 0;
    // 0 when the character never ranked.
    quint32 HighestRank = 0;
    quint32 HighestRankDate = 0;
    QString HighestRankText;
    quint32 TournamentCoinsWon = 0;
    quint32 MarokCoinsWon = 0;
    quint32 VouchersWon = 0;
    qint64 TotalPlaytime = 0;
    quint32 TotalDeaths = 0;
    quint16 OutfitLookType = 0;
    quint8 OutfitHead = 0;
    quint8 OutfitTorso = 0;
    quint8 OutfitLegs = 0;
    quint8 OutfitDetail = 0;
    bool OutfitAddon1 = false;
    bool OutfitAddon2 = false;
    std::vector<TUnclaimedItem> UnclaimedItems;
    std::vector<TClaimedItem> ClaimedItems;
};

// One row of the rules table: the rule's caption, its setting and an optional explanation.
struct TTournamentRule
{
    QString Rule;
    QString Setting;
    QString Description;
};

// One row of the score table; a sub-entry belongs to the row above it.
struct TTournamentScore
{
    QString Action;
    QString Score;
    QString Description;
    bool SubEntry = false;
};

}  // namespace marok::tournament

Q_DECLARE_METATYPE(marok::tournament::TTournamentInfoTicketConfigurationData)
