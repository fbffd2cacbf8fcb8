#include "gamewindow/panels/hitpointmanabarcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "game/igamesession.h"

namespace marok::gamewindow {

THitpointManabarController::THitpointManabarController(std::shared_ptr<config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
    if (!m_pClientOptions)
        return;
    m_OptionsConnection = connect(m_pClientOptions.get(), &config::TClientOptions::statusPanelEnabledChanged, this,
                                  &THitpointManabarController::onStatusPanelEnabledChanged);
    onStatusPanelEnabledChanged();
}

THitpointManabarController::~THitpointManabarController()
{
    disconnect(m_OptionsConnection);
}

void THitpointManabarController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
}

void THitpointManabarController::onStatusPanelEnabledChanged()
{
    m_Visible = m_pClientOptions->getBoolOption(config::EClientOption::StatusPanelEnabled);
    Q_EMIT visibilityChanged();
}

}  // namespace marok::gamewindow
