/*
 * Builds the three outfit dialog controllers and passes every session change on to each of them.
 * Only the outfit and podium dialogs are connected to the action router, as the memorial publishes
 * nothing.
 */
#include "gamewindow/outfits/outfitspart.h"

#include "game/gameactionrouter.h"

namespace marok::gamewindow {

// Members are initialised in the order of their declaration, so the outfit dialog copies the
// shared pointers before the podium dialog moves them away. Swapping the two declarations would
// hand over empty pointers.
TOutfitsPart::TOutfitsPart(const TFeaturePartContext& context,
                           std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory,
                           std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pOutfitDialog(std::make_unique<TSelectOutfitDialogController>(
        pFactory, context.pEngine, context.pDialogPlaceholder, nullptr, pClientOptions))
    , m_pBossPodiumDialog(std::make_unique<TConfigureBossPodiumDialogController>(
          std::move(pFactory), std::move(pClientOptions), context.pEngine, context.pDialogPlaceholder))
    , m_pMemorialDialog(std::make_unique<TOutfitMemorialDialogController>(context.pEngine, context.pDialogPlaceholder))
{
    // Without a router the dialogs are still created.
    if (context.pGameActionRouter != nullptr) {
        context.pGameActionRouter->connectGameActionPublisher(m_pOutfitDialog.get());
        context.pGameActionRouter->connectGameActionPublisher(m_pBossPodiumDialog.get());
    }
}

TOutfitsPart::~TOutfitsPart() = default;

void TOutfitsPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pOutfitDialog->connectToGameSession(pGameSession);
    m_pBossPodiumDialog->connectToGameSession(pGameSession);
    m_pMemorialDialog->connectToGameSession(pGameSession);
}

}  // namespace marok::gamewindow
