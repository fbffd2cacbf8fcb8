#pragma once

#include "gamewindow/framework/featurepart.h"

#include <QtGlobal>

#include <array>
#include <memory>

namespace marok::chat {
class TChatModeManager;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
}  // namespace marok::game
namespace marok::input {
class TEventFilterManager;
}

namespace marok::gamewindow {

class TActionBarManager;

// What the action bars are built with, besides the feature context.
struct TActionBarsServices
{
    // The game window's root item, in which the three places are found by name.
    QQuickItem* pGameWindowItem = nullptr;
    std::shared_ptr<config::TClientOptions> pClientOptions;
    std::shared_ptr<chat::TChatModeManager> pChatModeManager;
    std::shared_ptr<input::TEventFilterManager> pEventFilterManager;
    game::TSpellInfoStorage* pSpellInfoStorage = nullptr;
    game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage = nullptr;
};

// The action bars of the game window: one manager for each of "bottomActionBars",
// "leftActionBars" and "rightActionBars", publishing to and hearing the client's router, with
// their bars restored from the options, following the primary session and updated every frame.
class TActionBarsPart : public IFeaturePart
{
public:
    TActionBarsPart(const TFeaturePartContext& context, const TActionBarsServices& services);
    ~TActionBarsPart() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void updateWithTimestamp(qint64 now);

    // Null for a place whose item the game window lacks.
    TActionBarManager* manager(int position) const { return m_managers.at(size_t(position)).get(); }

private:
    std::array<std::unique_ptr<TActionBarManager>, 3> m_managers;
};

}  // namespace marok::gamewindow
