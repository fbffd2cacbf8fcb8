#pragma once

#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// The hit points and mana panel. It shows while the client options enable the status panel; for
// now the panel is its view's frame.
class THitpointManabarController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)

public:
    explicit THitpointManabarController(std::shared_ptr<config::TClientOptions> pClientOptions);
    ~THitpointManabarController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    bool isVisible() const { return m_Visible; }

Q_SIGNALS:
    void visibilityChanged();

private Q_SLOTS:
    void onStatusPanelEnabledChanged();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QMetaObject::Connection m_OptionsConnection;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    bool m_Visible = true;
};

}  // namespace marok::gamewindow
