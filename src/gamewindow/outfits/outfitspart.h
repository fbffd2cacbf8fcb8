#pragma once

#include "gamewindow/framework/featurepart.h"
#include "gamewindow/outfits/configurebosspodiumdialogcontroller.h"
#include "gamewindow/outfits/outfitmemorialdialogcontroller.h"
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"

#include <memory>

namespace marok::gamewindow {

// The three dialogs the server opens about outfits: the outfit dialog, the boss podium and the
// outfit memorial. The first two publish their confirmations to the client's router.
class TOutfitsPart : public IFeaturePart
{
public:
    TOutfitsPart(const TFeaturePartContext& context,
                 std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory,
                 std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TOutfitsPart() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    TSelectOutfitDialogController& outfitDialog() const { return *m_pOutfitDialog; }
    TConfigureBossPodiumDialogController& bossPodiumDialog() const { return *m_pBossPodiumDialog; }
    TOutfitMemorialDialogController& memorialDialog() const { return *m_pMemorialDialog; }

private:
    std::unique_ptr<TSelectOutfitDialogController> m_pOutfitDialog;
    std::unique_ptr<TConfigureBossPodiumDialogController> m_pBossPodiumDialog;
    std::unique_ptr<TOutfitMemorialDialogController> m_pMemorialDialog;
};

}  // namespace marok::gamewindow
