/*
 * Turns the protobuf parts of the tournament information into the plain records of the tournament
 * types, one function for each part. Every reader starts from a default record, copies or converts
 * the fields and returns it by value; no state is kept, so the readers can run in any order.
 * Enumerations go through the protocol conversions before they are cast to the client's types, and
 * lists of names become sorted sets.
 */
#include "tournament/tournamentinformationreader.h"

#include "protobuf/protocol/shared_tournament.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/colors/colorpalette.h"

namespace marok::tournament {

namespace protocol = marok::protocol;

TTournamentInfoPurchaseData readTournamentPurchaseData(
    const marok::protobuf::protocol::TournamentInfoPurchaseData& message)
{
    TTournamentInfoPurchaseData data;
    // The conversion runs before the cast, so only a value it accepts reaches the enumeration. If
    // it throws, the local record is lost with it and the caller never sees a half-filled one.
    data.TicketPurchaseState = static_cast<ETournamentTicketPurchaseState>(
        protocol::tournamentTicketStateConversion.toClient(message.ticket_purchase_state()));
    data.RegularTicketGoldPrice = message.regular_ticket_gold_price();
    // Presence is kept beside the price because reading an absent protobuf field gives its
    // default, which the price alone could not tell from a value that was sent.
    data.RestrictedTicketCoinPriceAvailable = message.has_restricted_ticket_coin_price();
    data.RestrictedTicketCoinPrice = message.restricted_ticket_coin_price();
    data.PossibleTicketAction = static_cast<ETournamentPossibleTicketAction>(
        protocol::tournamentTicketActionConversion.toClient(message.possible_ticket_action()));
    // The server describes the registration only while a ticket can be bought or configured.
    if (data.PossibleTicketAction != ETournamentPossibleTicketAction::None) {
        // With None this block is skipped, and the three fields keep false, false and 0 even if
        // the message carries a registration part.
        const auto& registration = message.registration_phase();
        data.HasRegularTournamentCharacter = registration.has_regular_tournament_character();
        data.HasRestrictedTournamentCharacter = registration.has_restricted_tournament_character();
        data.MinimumLevelForTicket = static_cast<quint16>(registration.minimum_level_for_ticket());
    }
    return data;
}

TTournamentInfoPhaseData readTournamentPhaseData(const marok::protobuf::protocol::TournamentInfoPhaseData& message)
{
    TTournamentInfoPhaseData data;
    data.RegistrationBeginDate = message.registration_begin_date();
    data.CycleBeginDate = message.cycle_begin_date();
    data.CycleEndDate = message.cycle_end_date();
    data.CurrentPhase = static_cast<ETournamentPhase>(
        protocol::tournamentPhaseConversion.toClient(message.current_phase()));
    data.CompletePhaseSeconds = message.complete_phase_seconds();
    // A snapshot that nothing here counts down. Together with the storage's receipt time it gives
    // the current value: 600 seconds left, received at clock second 1000, means 540 left at second
    // 1060.
    data.RemainingPhaseSeconds = message.remaining_phase_seconds();
    return data;
}

bool isSharedExperienceTournamentCycle(const QString& cycleName)
{
    // Upper-casing makes the comparison ignore case, but the whole name must match: "Triumph" is
    // accepted, "Triumph 2" is not. An empty name gives false.
    const QString upper = cycleName.toUpper();
    return upper == QLatin1String("TRIUMPH") || upper == QLatin1String("VANGUARD") || upper == QLatin1String("GLORY");
}

TTournamentConfigurationData readTournamentConfigurationData(
    const marok::protobuf::protocol::TournamentInfoServerConfigurationData& message)
{
    TTournamentConfigurationData data;
    data.PvpType = protocol::convertWorldType(message.pvp_type());
    data.PlaytimeType = static_cast<ETournamentPlaytimeType>(
        protocol::tournamentPlaytimeConversion.toClient(message.playtime_type()));
    // Both playtimes stay in minutes, as the message fields name them, while a character's
    // TotalPlaytime is taken from a field in seconds. Convert before comparing the two.
    data.DailyPlaytime = message.daily_playtime_minutes();
    data.EntirePlaytime = message.entire_playtime_minutes();
    data.PlaytimeReductionOnActiveBattleSign = message.playtime_reduction_on_active_battle_sign();
    // Protobuf has no integers narrower than 32 bits, so these casts fit the values to the record.
    // They keep only the low 16 or 8 bits: a percentage of 300 would be stored as 44.
    data.DeathPenaltyModifier = static_cast<quint16>(message.death_penalty_modifier());
    data.ExperienceMultiplier = static_cast<quint16>(message.experience_multiplier());
    data.SkillMultiplier = static_cast<quint16>(message.skill_multiplier());
    data.SpawnRateMultiplier = static_cast<quint16>(message.spawn_rate_multiplier());
    data.LootProbability = static_cast<quint16>(message.loot_probability());
    data.RentPercentage = static_cast<quint8>(message.rent_percentage());
    data.HouseAuctionDurations = static_cast<quint8>(message.house_auction_duration());
    data.ScoreRules = QString::fromStdString(message.score_rules());
    data.Rewards = QString::fromStdString(message.reward_sets());
    data.CycleName = QString::fromStdString(message.cycle_name());
    // This flag is not a field of the message but is derived from the cycle name, so it must come
    // after CycleName is filled.
    data.SharedExperienceActive = isSharedExperienceTournamentCycle(data.CycleName);
    return data;
}

namespace {

// Accepts any range of std::string, which lets the region and location lists share it. The set
// drops duplicates and sorts the names, so the server's order is not kept.
template <typename Texts>
std::set<QString> tournamentTextSet(const Texts& texts)
{
    std::set<QString> set;
    for (const std::string& text : texts)
        set.insert(QString::fromStdString(text));
    return set;
}

}  // namespace

TTournamentInfoTicketConfigurationData readTournamentTicketConfigurationData(
    const marok::protobuf::protocol::TournamentInfoTicketConfigurationData& message)
{
    TTournamentInfoTicketConfigurationData data;
    data.RegularRegions = tournamentTextSet(message.regular_region_names());
    data.RestrictedRegions = tournamentTextSet(message.restricted_region_names());
    // Values are converted first and collected afterwards, so two protocol values that convert to
    // the same vocation leave one entry.
    for (const int vocation : message.vocations())
        data.Vocations.insert(static_cast<quint8>(protocol::convertVocation(vocation)));
    data.StartingLocations = tournamentTextSet(message.starting_location_names());
    // The check also keeps convertVocation from running on the default of an absent part, so
    // CurrentVocation stays 0 whatever that default would convert to.
    if (message.has_current_configuration()) {
        const auto& current = message.current_configuration();
        data.CurrentRegion = QString::fromStdString(current.region_name());
        data.CurrentVocation = static_cast<quint8>(protocol::convertVocation(current.vocation()));
        data.CurrentStartingLocation = QString::fromStdString(current.starting_location_name());
    }
    return data;
}

TTournamentCharacterInfoData readTournamentCharacterData(
    const marok::protobuf::protocol::TournamentCharacterData& message)
{
    TTournamentCharacterInfoData data;
    data.CharacterId = message.character_id();
    data.Name = QString::fromStdString(message.name());
    data.CompletedTournaments = message.completed_tournaments();
    data.HighestRank = message.highest_rank();
    data.HighestRankDate = message.highest_rank_date();
    data.HighestRankText = QString::fromStdString(message.highest_rank_text());
    data.TournamentCoinsWon = message.total_tournament_coins();
    data.MarokCoinsWon = message.total_marok_coins();
    data.VouchersWon = message.total_vouchers();
    data.TotalPlaytime = message.total_playtime_seconds();
    data.TotalDeaths = message.total_deaths();
    const auto& outfit = message.outfit();
    data.OutfitLookType = static_cast<quint16>(outfit.outfit_id());
    // The four color indices are not stored as sent; each passes through the palette function on
    // its own.
    data.OutfitHead = marok::shared::outfitColorIndexThroughPalette(outfit.colors().head());
    data.OutfitTorso = marok::shared::outfitColorIndexThroughPalette(outfit.colors().torso());
    data.OutfitLegs = marok::shared::outfitColorIndexThroughPalette(outfit.colors().legs());
    data.OutfitDetail = marok::shared::outfitColorIndexThroughPalette(outfit.colors().detail());
    // The addons are a bit mask, bit 0 for the first and bit 1 for the second: 2 sets only
    // OutfitAddon2, 3 sets both.
    data.OutfitAddon1 = (outfit.addons() & 1u) != 0;
    data.OutfitAddon2 = (outfit.addons() & 2u) != 0;
    // The braces fill the item's fields by position, and the two item types differ: reward id then
    // type id here, type id then amount below. The casts are required because braces reject
    // narrowing. Both lists keep the message's order and duplicates.
    for (const auto& item : message.tournament_unclaimed_items())
        data.UnclaimedItems.push_back({static_cast<quint8>(item.reward_id()), static_cast<quint16>(item.type_id())});
    for (const auto& item : message.tournament_claimed_items())
        data.ClaimedItems.push_back({static_cast<quint16>(item.type_id()), static_cast<quint8>(item.amount())});
    return data;
}

}  // namespace marok::tournament
