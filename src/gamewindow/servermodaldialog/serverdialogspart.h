#pragma once

#include "gamewindow/framework/featurepart.h"

#include <memory>

namespace marok::gamewindow {

class TDeathDialogController;
class TEditTextController;
class TServerModalDialogController;

// The dialogs the game server opens, each following the primary session.
class TServerDialogsPart : public IFeaturePart
{
public:
    explicit TServerDialogsPart(const TFeaturePartContext& context);
    ~TServerDialogsPart() override;

    TServerModalDialogController& serverModalDialog() const { return *m_pServerModalDialog; }
    TDeathDialogController& deathDialog() const { return *m_pDeathDialog; }
    TEditTextController& editText() const { return *m_pEditText; }

    // Once per rendered frame: the death dialog waits some frames before it opens.
    void updateBeforeRenderFrame();

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

private:
    std::unique_ptr<TServerModalDialogController> m_pServerModalDialog;
    std::unique_ptr<TDeathDialogController> m_pDeathDialog;
    std::unique_ptr<TEditTextController> m_pEditText;
};

}  // namespace marok::gamewindow
