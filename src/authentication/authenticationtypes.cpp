#include "authentication/authenticationtypes.h"

namespace marok::authentication {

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
