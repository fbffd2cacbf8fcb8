// The login's user interface in the game client, and the log lines that tell which screen the
// player sees: tests and support follow the road from the start screen to the game by them.
#include "client/gameclient.h"

#include "gamewindow/characterselection/qmlcharacterselection.h"
#include "gamewindow/logindialogs/authenticationdialogs.h"
#include "gamewindow/logindialogs/loginuserinterfacepart.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "gamewindow/window/gamewindowpart.h"
#include "shared/randomnumbergenerator.h"

#include <QtDebug>

namespace marok::client {

namespace {

void logScreen(const char* screen)
{
    qInfo().noquote() << "Screen:" << screen;
}

}  // namespace

void TGameClient::createLoginUserInterface()
{
    if (m_authenticationUserInterface.pCharacterSelection || m_authenticationUserInterface.pDialogs)
        return;
    m_pLoginUserInterface = addFeaturePart(std::make_unique<gamewindow::TLoginUserInterfacePart>(
        featurePartContext(), getClientOptions(), m_pClock, ::shared::TRandomNumberGenerator::instance()));
    connect(m_pLoginUserInterface->characterSelection().get(),
            &gamewindow::TQmlCharacterSelection::characterSelectionShown, this,
            [] { logScreen("character selection"); });
    m_authenticationUserInterface = {m_pLoginUserInterface->characterSelection(), m_pLoginUserInterface->dialogs()};
}

void TGameClient::logScreens()
{
    if (m_pGameWindow == nullptr)
        return;
    using gamewindow::TGameWindowController;
    const TGameWindowController* pGameWindow = &m_pGameWindow->controller();
    connect(pGameWindow, &TGameWindowController::startScreenNowDisplayed, this, [] { logScreen("start"); });
    connect(pGameWindow, &TGameWindowController::gameScreenNowDisplayed, this, [] { logScreen("game"); });
    // The game window opened on its start screen.
    if (pGameWindow->gameWindowState().isEmpty())
        logScreen("start");
}

}  // namespace marok::client
