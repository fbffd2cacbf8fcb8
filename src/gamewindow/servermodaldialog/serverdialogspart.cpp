/*
 * Creates three dialog controllers on one QML engine and parent item and passes each session
 * change on to them. The death dialog and the text editor are also connected to the router as
 * publishers, while the modal dialog answers through its session's handler. The per-frame call
 * advances the death dialog's opening delay.
 */
#include "gamewindow/servermodaldialog/serverdialogspart.h"

#include "game/gameactionrouter.h"
#include "gamewindow/death/deathdialogcontroller.h"
#include "gamewindow/dialogs/edittextcontroller.h"
#include "gamewindow/servermodaldialog/servermodaldialogcontroller.h"

namespace marok::gamewindow {

TServerDialogsPart::TServerDialogsPart(const TFeaturePartContext& context)
    : m_pServerModalDialog(std::make_unique<TServerModalDialogController>(context.pEngine, context.pDialogPlaceholder))
    , m_pDeathDialog(std::make_unique<TDeathDialogController>(context.pEngine, context.pDialogPlaceholder))
    , m_pEditText(std::make_unique<TEditTextController>(context.pEngine, context.pDialogPlaceholder))
{
    if (context.pGameActionRouter != nullptr) {
        context.pGameActionRouter->connectGameActionPublisher(m_pDeathDialog.get());
        context.pGameActionRouter->connectGameActionPublisher(m_pEditText.get());
    }
}

// Defined where the controllers are complete types, because unique_ptr cannot delete the types the
// header merely forward-declares.
TServerDialogsPart::~TServerDialogsPart() = default;

void TServerDialogsPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pServerModalDialog->connectToGameSession(pGameSession);
    m_pDeathDialog->connectToGameSession(pGameSession);
    m_pEditText->connectToGameSession(pGameSession);
}

void TServerDialogsPart::updateBeforeRenderFrame()
{
    m_pDeathDialog->tickOpeningDelay();
}

}  // namespace marok::gamewindow
