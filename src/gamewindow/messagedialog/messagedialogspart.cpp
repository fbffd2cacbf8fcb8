/*
 * Builds a fixed set of message dialogs from one part context and owns them for as long as the
 * part lives. They start out differing only in whether a button click closes them.
 */
#include "gamewindow/messagedialog/messagedialogspart.h"

namespace marok::gamewindow {

namespace {

// The null QObject parent leaves the unique_ptr as the only owner. The close flag is a public
// field, so it is set here before anyone can show the dialog.
std::unique_ptr<TMessageDialogController> makeDialog(const TFeaturePartContext& context, bool closeOnButtonClick)
{
    auto pDialog = std::unique_ptr<TMessageDialogController>(
        new TMessageDialogController(context.pEngine, context.pDialogPlaceholder, nullptr));
    pDialog->m_CloseDialogOnButtonClick = closeOnButtonClick;
    return pDialog;
}

}  // namespace

TMessageDialogsPart::TMessageDialogsPart(const TFeaturePartContext& context)
    : m_pConnectingDialog(makeDialog(context, false))
    , m_pQuitDialog(makeDialog(context, false))
    , m_pLoginAdviceDialog(makeDialog(context, true))
    , m_pConfigurationInvalidDialog(makeDialog(context, true))
    , m_pWebPageNotOpenedDialog(makeDialog(context, true))
{
}

TMessageDialogsPart::~TMessageDialogsPart() = default;

void TMessageDialogsPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The game client shows and closes these dialogs as its sessions come and go.
    static_cast<void>(pGameSession);
}

}  // namespace marok::gamewindow
