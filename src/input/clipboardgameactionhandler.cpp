/*
 * Sorts copy actions by type id into two paths. Texts on the first path are checked by
 * needsConfirmation and either written to the clipboard or published again as a request for
 * consent; texts on the second path are written without a check. No text is kept between calls: a
 * text awaiting consent travels inside the published request, so the clipboard keeps its old
 * content until a further action arrives.
 */
#include "input/clipboardgameactionhandler.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/clipboardactions.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/product/marokurltools.h"

namespace marok::input {

namespace {

// The copy action without a class of its own: a text the user interface offers, which may hold links.
constexpr int COPY_TEXT_TYPE_ID = 141;

}  // namespace

TClipboardGameActionHandler::TClipboardGameActionHandler(std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper,
                                                         std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                                         std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
                                                         QObject* pParent)
    : QObject(pParent)
    , m_pClipboardHelper(std::move(pClipboardHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pUrlTools(std::move(pUrlTools))
{
}

TClipboardGameActionHandler::~TClipboardGameActionHandler() = default;

void TClipboardGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // A null action is ignored here, because the two slots below dereference theirs unchecked.
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case gameactions::TGameActionCopyChatEntryToClipboard::TYPE_ID:
    case COPY_TEXT_TYPE_ID:
        // The cast is not checked at run time, so a type id may be listed in this switch only if
        // its action derives from TGameActionCopyTextToClipboard.
        handleCopyTextToClipboardGameAction(
            std::static_pointer_cast<gameactions::TGameActionCopyTextToClipboard>(pGameAction));
        break;
    case gameactions::TGameActionCopyCreatureNameToClipboard::TYPE_ID:
    case gameactions::TGameActionCopyTrustedTextToClipboard::TYPE_ID:
        handleCopyTrustedTextToClipboardGameAction(
            std::static_pointer_cast<gameactions::TGameActionCopyTextToClipboard>(pGameAction));
        break;
    default:
        break;
    }
}

void TClipboardGameActionHandler::handleCopyTextToClipboardGameAction(
    std::shared_ptr<marok::gameactions::TGameActionCopyTextToClipboard> pGameAction)
{
    const QString text = pGameAction->getText();
    // The check comes before the write and the branch returns, so one action leads to a request or
    // to a copy, not both.
    if (needsConfirmation(text)) {
        Q_EMIT publishGameAction(
            std::make_shared<gameactions::TGameActionRequestConformationForCopyingTextToClipboard>(text));
        return;
    }
    if (m_pClipboardHelper)
        m_pClipboardHelper->setText(text);
}

void TClipboardGameActionHandler::handleCopyTrustedTextToClipboardGameAction(
    std::shared_ptr<marok::gameactions::TGameActionCopyTextToClipboard> pGameAction)
{
    if (m_pClipboardHelper)
        m_pClipboardHelper->setText(pGameAction->getText());
}

// Missing options count as a warning that is switched on. With the option off the result is false
// before the text is looked at, so even a link is copied at once; with the warning on and no URL
// tools, every text needs consent, an empty one included.
bool TClipboardGameActionHandler::needsConfirmation(const QString& text) const
{
    // Without the rules a text cannot be cleared, so it is put to the player.
    const bool isWarningOn = !m_pClientOptions
        || m_pClientOptions->getBoolOption(marok::config::EClientOption::LinkCopyWarningEnabled);
    return isWarningOn && (!m_pUrlTools || m_pUrlTools->containsLinkCandidate(text));
}

}  // namespace marok::input
