#pragma once

#include "gamewindow/framework/featurepart.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"

#include <memory>

namespace marok::gamewindow {

// The two inspection dialogs. The object dialog hears the client's inspect actions; both
// publish their copies and follow-ups to the client's router.
class TInspectPart : public IFeaturePart
{
public:
    TInspectPart(const TFeaturePartContext& context, std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TInspectPart() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    TInspectObjectDialogController& objectDialog() const { return *m_pObjectDialog; }
    TInspectPlayerDialogController& playerDialog() const { return *m_pPlayerDialog; }

private:
    std::unique_ptr<TInspectObjectDialogController> m_pObjectDialog;
    std::unique_ptr<TInspectPlayerDialogController> m_pPlayerDialog;
};

}  // namespace marok::gamewindow
