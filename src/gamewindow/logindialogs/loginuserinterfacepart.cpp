/*
 * Builds and owns the character list controller, the adapter over it and the login dialogs, all on
 * the same engine and placeholder. Game sessions are ignored here.
 */
#include "gamewindow/logindialogs/loginuserinterfacepart.h"

#include "gamewindow/characterselection/characterselectioncontroller.h"
#include "gamewindow/characterselection/qmlcharacterselection.h"
#include "gamewindow/logindialogs/authenticationdialogs.h"
#include "shared/clock/clockservice.h"
#include "shared/randomnumbergenerator.h"

namespace marok::gamewindow {

// The initialisers run in the header's member order, and two things depend on it.
// m_pCharacterSelection is built on *m_pController, which must exist by then; pClientOptions and
// pClock are copied for the controller and moved only into the dialogs, the last to use them.
TLoginUserInterfacePart::TLoginUserInterfacePart(
    const TFeaturePartContext& context, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<::shared::TRandomNumberGenerator> pRandomNumberGenerator)
    : m_pController(std::make_unique<TCharacterSelectionController>(
        context.pEngine, context.pDialogPlaceholder, pClientOptions, pClock, std::move(pRandomNumberGenerator)))
    , m_pCharacterSelection(std::make_shared<TQmlCharacterSelection>(*m_pController))
    , m_pDialogs(std::make_shared<TAuthenticationDialogs>(context.pEngine, context.pDialogPlaceholder,
                                                          std::move(pClientOptions), std::move(pClock)))
{
}

TLoginUserInterfacePart::~TLoginUserInterfacePart() = default;

void TLoginUserInterfacePart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The login hears of sessions through the game client.
    static_cast<void>(pGameSession);
}

}  // namespace marok::gamewindow
