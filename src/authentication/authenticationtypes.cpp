#include "authentication/authenticationtypes.h"

#include <tuple>

namespace marok::authentication {

namespace {

auto fields(const TCharacterListEntry& entry)
{
    return std::tie(entry.name, entry.worldId, entry.level, entry.vocation, entry.isMale, entry.isHidden,
                    entry.isMainCharacter, entry.tutorial, entry.dailyRewardState, entry.outfitId, entry.headColor,
                    entry.torsoColor, entry.legsColor, entry.detailColor, entry.addon1, entry.addon2,
                    entry.isTournamentParticipant, entry.remainingDailyTournamentPlaytime,
                    entry.remainingEntireTournamentPlaytime, entry.tournamentPlaytimeAvailability);
}

auto fields(const TWorldListEntry& entry)
{
    return std::tie(entry.id, entry.name, entry.unprotectedAddress, entry.protectedAddress, entry.unprotectedPort,
                    entry.protectedPort, entry.location, entry.previewState, entry.pvpType, entry.tournamentWorldType);
}

auto fields(const TPlaySessionData& data)
{
    return std::tie(data.sessionKey, data.isPremium, data.isReturner, data.showRewardNews, data.fpsTracking,
                    data.optionTracking, data.premiumUntil, data.accountStatus, data.tournamentTicketPurchaseState,
                    data.tournamentCyclePhase);
}

}  // namespace

bool operator==(const TCharacterListEntry& left, const TCharacterListEntry& right)
{
    return fields(left) == fields(right);
}

bool operator!=(const TCharacterListEntry& left, const TCharacterListEntry& right)
{
    return !(left == right);
}

bool operator==(const TWorldListEntry& left, const TWorldListEntry& right)
{
    return fields(left) == fields(right);
}

bool operator!=(const TWorldListEntry& left, const TWorldListEntry& right)
{
    return !(left == right);
}

bool operator==(const TPlaySessionData& left, const TPlaySessionData& right)
{
    return fields(left) == fields(right);
}

bool operator!=(const TPlaySessionData& left, const TPlaySessionData& right)
{
    return !(left == right);
}

TCharacterLoginData makeCharacterLoginData(const TCharacterListEntry& character, const TWorldList& worlds)
{
    TCharacterLoginData login;
    login.characterName = character.name;
    login.tutorial = character.tutorial;
    login.isMale = character.isMale;
    const auto world = worlds.find(character.worldId);
    if (world != worlds.end()) {
        login.unprotectedAddress = world->second.unprotectedAddress;
        login.protectedAddress = world->second.protectedAddress;
        login.unprotectedPort = world->second.unprotectedPort;
        login.protectedPort = world->second.protectedPort;
        login.worldName = world->second.name;
    }
    return login;
}

void registerAuthenticationMetaTypes()
{
    qRegisterMetaType<TCharacterList>("marok::authentication::TCharacterList");
    qRegisterMetaType<TWorldList>("marok::authentication::TWorldList");
    qRegisterMetaType<TPlaySessionData>("marok::authentication::TPlaySessionData");
    qRegisterMetaType<TCharacterLoginData>("marok::authentication::TCharacterLoginData");
}

}  // namespace marok::authentication
