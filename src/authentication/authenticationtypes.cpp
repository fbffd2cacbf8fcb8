#include "authentication/authenticationtypes.h"

namespace marok::authentication {

void registerAuthenticationMetaTypes()
{
    qRegisterMetaType<TCharacterList>("marok::authentication::TCharacterList");
    qRegisterMetaType<TWorldList>("marok::authentication::TWorldList");
    qRegisterMetaType<TPlaySessionData>("marok::authentication::TPlaySessionData");
    qRegisterMetaType<TCharacterLoginData>("marok::authentication::TCharacterLoginData");
}

}  // namespace marok::authentication
