/*
 * Publishes shared enumerations through Qt's meta-object system, where Q_ENUM registers their keys
 * and values for QML and for QMetaEnum lookups. The numbers are written out, so inserting a key
 * does not silently shift the others. Where an enumeration ends in an `_AfterLast` key, that key
 * is one past the highest value and serves as a bound, not as a choice.
 */
#pragma once

#include <QObject>

namespace marok::qmlcomponents {

// Carries enumerations that QML and the controllers of several features share; it has no
// behaviour. Unscoped ones are read without their enumeration name, as their keys are unique.
class TMarokEnumsQmlType : public QObject
{
    Q_OBJECT

public:
    enum class ECyclopediaMapSelectionType {
        SelectionTypeArea = 0,
        SelectionTypeSubArea = 1,
        SelectionTypePassage = 2,
    };
    // Q_ENUM has to follow the declaration of its enumeration, inside the same class.
    Q_ENUM(ECyclopediaMapSelectionType)

    enum class EAntialiasingMode {
        AntialiasingModeNone = 0,
        AntialiasingModeAntialiasing = 1,
        AntialiasingModeRetro = 2,
        // Usable values v satisfy 0 <= v < 3; a new mode has to go before this key and raise it.
        _EAntialiasingMode_AfterLast = 3,
    };
    Q_ENUM(EAntialiasingMode)

    enum class ECreatureLookDirection {
        // Clockwise in quarter turns, so a turn to the right is (direction + 1) % 4: WEST, 3,
        // becomes 4 % 4 = 0, NORTH.
        NORTH = 0,
        EAST = 1,
        SOUTH = 2,
        WEST = 3,
        _ECreatureLookDirection_AfterLast = 4,
    };
    Q_ENUM(ECreatureLookDirection)

    enum class ETournamentPhase {
        // Negative, so that the actual phases count from 0 and a value below 0 means there is
        // none.
        TournamentPhaseNone = -1,
        TournamentPhaseRegistration = 0,
        TournamentPhaseRunning = 1,
        TournamentPhaseFinished = 2,
    };
    Q_ENUM(ETournamentPhase)

    enum class ETournamentTicketPurchaseState {
        TournamentTicketPurchaseStateNoTicket = 0,
        TournamentTicketPurchaseStatePending = 1,
        // A purchased ticket has two values, 2 and 3, so a test for one has to accept both.
        TournamentTicketPurchaseStateRegularPurchased = 2,
        TournamentTicketPurchaseStateRestrictedPurchased = 3,
    };
    Q_ENUM(ETournamentTicketPurchaseState)

    enum class ETournamentPossibleTicketAction {
        TournamentPossibleTicketActionNoAction = 0,
        TournamentPossibleTicketActionCanBuyAndConfigureTicket = 1,
        TournamentPossibleTicketActionCanConfigureTicket = 2,
        _ETournamentPossibleTicketAction_AfterLast = 3,
    };
    Q_ENUM(ETournamentPossibleTicketAction)

    enum class ETournamentServerType {
        TournamentServerTypeNoTournamentWorld = 0,
        TournamentServerTypeRegular = 1,
        TournamentServerTypeRestrictedStore = 2,
        // Distinct from 0: not knowing the type is another answer than knowing that the world is
        // no tournament world.
        TournamentServerTypeUnknown = 3,
    };
    Q_ENUM(ETournamentServerType)

    enum class ETournamentTicketConfigurationState {
        Reconfigure = 0,
        BuyRestrictedStore = 1,
        BuyRegular = 2,
        RedeemVoucher = 3,
    };
    Q_ENUM(ETournamentTicketConfigurationState)

    enum EWorldType {
        // The keys of this unscoped enumeration lie directly in the class scope and convert to int
        // implicitly. Another unscoped enumeration in this class cannot reuse one of them.
        WorldTypeOpenPvP = 0,
        WorldTypeOptionalPvp = 1,
        WorldTypeHardcorePvP = 2,
        WorldTypeRetroOpenPvP = 3,
        WorldTypeRetroHardcorePvP = 4,
    };
    Q_ENUM(EWorldType)

    enum class EHouseState {
        HouseStateAuctioned = 0,
        HouseStateUnoccupied = 1,
        HouseStateRented = 2,
        HouseStateTransferPending = 3,
        HouseStateMoveOutPending = 4,
        // Single states are 0 to 4. A loop up to _EHouseState_AfterLast also meets this value and
        // HouseStateUnknown, which describe no single state.
        HouseStateAllStates = 5,
        HouseStateUnknown = 6,
        _EHouseState_AfterLast = 7,
    };
    Q_ENUM(EHouseState)

    enum class EHousSortOrder {
        // Names the sort criterion only; the direction, ascending or descending, is not part of
        // the value.
        HouseSortByName = 0,
        HouseSortBySize = 1,
        HouseSortByRent = 2,
        HouseSortByBid = 3,
        HouseSortByAuctionEnd = 4,
        _EHousSortOrder_AfterLast = 5,
    };
    Q_ENUM(EHousSortOrder)

    enum class EHouseType {
        HouseTypeHouseOrFlat = 0,
        HouseTypeGuildHall = 1,
        _EHouseType_AfterLast = 2,
    };
    Q_ENUM(EHouseType)

    enum class EHouseAction {
        // The values jump from -1 to 1, so 0 has no key here and the actions run from 1 to 7. A
        // default of zero is therefore not the same as HouseActionNone.
        HouseActionNone = -1,
        HouseActionBid = 1,
        HouseActionMoveOut = 2,
        HouseActionTransfer = 3,
        HouseActionCancelMoveOut = 4,
        HouseActionCancelTransfer = 5,
        HouseActionAcceptTransfer = 6,
        HouseActionRejectTransfer = 7,
        _EHouseAction_AfterLast = 8,
    };
    Q_ENUM(EHouseAction)

    enum class ETournamentPlaytimeType {
        TournamentPlaytimeTypeDailyOnly = 0,
        TournamentPlaytimeTypeEntireOnly = 1,
        // A value of its own, not a combination of flags: 0 | 1 gives 1, which is
        // TournamentPlaytimeTypeEntireOnly.
        TournamentPlaytimeTypeDailyAndEntire = 2,
        _ETournamentPlaytimeType_AfterLast = 3,
    };
    Q_ENUM(ETournamentPlaytimeType)

    enum class EDailyRewardState {
        // Zero means collected, so a zero-initialised value reads as a reward already taken.
        DailyRewardStateCollected = 0,
        DailyRewardStateNotCollected = 1,
        DailyRewardStateNotAvailable = 2,
        _EDailyRewardState_AfterLast = 3,
    };
    Q_ENUM(EDailyRewardState)

    enum class EDailyRewardStreakState {
        AlreadyCollected = 0,
        Expired = 1,
        Running = 2,
        Frozen = 3,
        NeverCollected = 4,
        _EDailyRewardStreakState_AfterLast = 5,
    };
    Q_ENUM(EDailyRewardStreakState)

    enum ETeamFinderStatus {
        TeamFinderStatusNotInTeam = 0,
        TeamFinderStatusRequest = 1,
        TeamFinderStatusInvited = 2,
        TeamFinderStatusAccepted = 3,
        TeamFinderStatusRejected = 4,
        // Unscoped as well, so this bound shares the class scope with the other unscoped keys and
        // needs a unique name.
        _TeamFinderStatus_AfterLast = 5,
    };
    Q_ENUM(ETeamFinderStatus)

    enum class EYesNoWarning {
        // Yes is 0, so a plain truth test on the number is false for Yes and true for No and
        // Warning; compare with the keys instead.
        Yes = 0,
        No = 1,
        Warning = 2,
    };
    Q_ENUM(EYesNoWarning)

    enum class EOutfitSource {
        OutfitSourceStandard = 0,
        OutfitSourceQuest = 1,
        OutfitSourceStore = 2,
    };
    Q_ENUM(EOutfitSource)

    enum class EOutfitType {
        OutfitTypeOwned = 0,
        OutfitTypeStoreSold = 1,
        OutfitTypeUnavailableGoldenOutfit = 2,
        OutfitTypeUnavailableTokenOutfit = 3,
    };
    Q_ENUM(EOutfitType)

    enum class EFusionBonusEffect {
        // One effect per value, not bits to be combined: 1 | 2 would give 3, which is
        // FusionBonusEffectNoGoldCost.
        FusionBonusEffectNone = 0,
        FusionBonusEffectNoDustCost = 1,
        FusionBonusEffectNoCoreCost = 2,
        FusionBonusEffectNoGoldCost = 3,
        FusionBonusEffectDowngradeResourceObject = 4,
        FusionBonusEffectKeepResourceObject = 5,
        FusionBonusEffectUpgradeResourceObject = 6,
        FusionBonusEffectDoubleUpgrade = 7,
        FusionBonusEffectTierLossPreventionTriggered = 8,
        _FusionBonusEffect_AfterLast = 9,
    };
    Q_ENUM(EFusionBonusEffect)

    enum class EPosition {
        // Row by row: value % 2 is the column and value / 2 the row, so BottomLeft, 2, is column 0
        // in row 1.
        TopLeft = 0,
        TopRight = 1,
        BottomLeft = 2,
        BottomRight = 3,
    };
    Q_ENUM(EPosition)

    enum class ESkillGridTile {
        // The digit in a key is not its value. Values run in groups of six, three L keys and then
        // three R keys, with the digits mirrored between them. Value 35 - v has the same digit
        // with T and B as well as L and R swapped: 6 is QTL5 and 29 is QBR5.
        QTL8 = 0,
        QTL7 = 1,
        QTL6 = 2,
        QTR6 = 3,
        QTR7 = 4,
        QTR8 = 5,
        QTL5 = 6,
        QTL4 = 7,
        QTL3 = 8,
        QTR3 = 9,
        QTR4 = 10,
        QTR5 = 11,
        QTL2 = 12,
        QTL1 = 13,
        QTL0 = 14,
        QTR0 = 15,
        QTR1 = 16,
        QTR2 = 17,
        QBL2 = 18,
        QBL1 = 19,
        QBL0 = 20,
        QBR0 = 21,
        QBR1 = 22,
        QBR2 = 23,
        QBL5 = 24,
        QBL4 = 25,
        QBL3 = 26,
        QBR3 = 27,
        QBR4 = 28,
        QBR5 = 29,
        QBL8 = 30,
        QBL7 = 31,
        QBL6 = 32,
        QBR6 = 33,
        QBR7 = 34,
        QBR8 = 35,
        // The 36 keys fill 0 to 35 without a gap, so this value can size an array indexed by tile.
        _ESkillGridTile_AfterLast = 36,
    };
    Q_ENUM(ESkillGridTile)

    enum class EVocation {
        // Zero stands for no vocation; the vocations themselves are 1 to 4.
        None = 0,
        Knight = 1,
        Paladin = 2,
        Sorcerer = 3,
        Druid = 4,
        _EVocation_AfterLast = 5,
    };
    Q_ENUM(EVocation)

    enum class EVisualizationType {
        AlmostNew = 0,
        Used = 1,
        AlmostGone = 2,
    };
    Q_ENUM(EVisualizationType)

    explicit TMarokEnumsQmlType(QObject* pParent = nullptr)
        : QObject(pParent)
    {
    }
};

}  // namespace marok::qmlcomponents
