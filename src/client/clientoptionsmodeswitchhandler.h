#pragma once

#include "config/clientoptionsmodeswitcher.h"
#include "gamewindow/framework/featurepart.h"

#include <QObject>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::client {

// Hands the switch-client-options action to the options-mode switcher, which sits below the
// game actions and cannot read them itself.
class TClientOptionsModeSwitchHandler : public QObject
{
    Q_OBJECT

public:
    TClientOptionsModeSwitchHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
                                    QObject* pDialogPlaceholderItem, QObject* pParent = nullptr);
    ~TClientOptionsModeSwitchHandler() override;

    config::TClientOptionsModeSwitcher& getSwitcher() { return m_switcher; }
    // The switcher reads the sidebar options of this session; none between sessions.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

public Q_SLOTS:
    // Actions of other kinds are ignored.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    config::TClientOptionsModeSwitcher m_switcher;
};

// The switch between the player's and the tutorial's options, as a feature of the game client.
class TClientOptionsModeSwitchPart : public gamewindow::TControllerPart<TClientOptionsModeSwitchHandler>
{
public:
    using TControllerPart::TControllerPart;
};

}  // namespace marok::client
