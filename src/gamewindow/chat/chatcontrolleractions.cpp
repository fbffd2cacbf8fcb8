// The chat actions that hotkeys and menus publish, as the chat controller handles them.
#include "gamewindow/chat/chatcontroller.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"
#include "chat/chatgameactions.h"
#include "chat/chatmessagemode.h"
#include "chat/chatmodemanager.h"
#include "gameactions/chatactions.h"
#include "gameactions/clipboardactions.h"
#include "gamewindow/chat/chatactiontypes.h"
#include "gamewindow/chat/chatlogfile.h"
#include "shared/clock/clockservice.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QtDebug>

namespace marok::gamewindow {

namespace {

// Local chat and the server log stay open and always hear the server.
bool isFixedChatChannel(const chat::TChatChannelIdentifierBase& identifier)
{
    return identifier.getType() == chat::TChatChannelIdentifierBase::LocalChat
        || identifier.getType() == chat::TChatChannelIdentifierBase::ServerLog;
}

}  // namespace

// Dispatches on the action's type number and casts to the class that carries the data. A matching
// number with an unexpected class does nothing, because each case that needs data tests its cast
// first.
void TChatController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    using namespace marok::gameactions;
    using namespace chatactions;
    // Both casts are made once for the cases below that share them. They give null for actions of
    // another class.
    const auto pChannelAction = std::dynamic_pointer_cast<TGameActionChatChannel>(pGameAction);
    const auto pVisibleChannel = std::dynamic_pointer_cast<TGameActionVisibleChatChannel>(pGameAction);
    switch (pGameAction->getType()) {
    case CLOSE_CURRENT_CHANNEL:
        // The channel is not closed here: a CLOSE_CHANNEL action naming it is handed on instead.
        // Local chat and the server log are left out, so the hotkey does nothing on their tabs.
        if (const auto pCurrent = currentTabIdentifier(); pCurrent && !isFixedChatChannel(*pCurrent))
            publishChannelAction(chatactions::CLOSE_CHANNEL, pCurrent);
        break;
    case SHOW_AS_SECONDARY:
    case SELECT_AS_SECONDARY:
        if (pChannelAction)
            showChannelInSecondaryView(pChannelAction->getChannel());
        break;
    case HIDE_SECONDARY:
        closeSecondaryView();
        break;
    case TOGGLE_SERVER_LOG:
        if (const auto pCurrent = currentTabIdentifier(); pCurrent && !isFixedChatChannel(*pCurrent)) {
            // The channel's present subscription picks the opposite request, so repeating the
            // hotkey switches back and forth once the subscription has changed.
            if (const auto pChannel = findChannel(pCurrent))
                publishChannelAction(pChannel->isSubscribedToServerLog() ? chatactions::UNSUBSCRIBE_FROM_SERVER_LOG
                                                                         : chatactions::SUBSCRIBE_TO_SERVER_LOG,
                                     pCurrent);
        }
        break;
    case SAVE_CHANNEL:
        if (pVisibleChannel)
            saveChannelTextToFile(pVisibleChannel->getVisibleChannelId());
        break;
    case SELECT_ALL_LINES:
        // Acts on the view the action names, unlike SELECT_ALL below, which chooses between the
        // input line and the main view by itself.
        if (pVisibleChannel)
            viewController(pVisibleChannel->getVisibleChannelId())->selectAll();
        break;
    case SEND_CHAT_INPUT:
        sendCurrentChatInput();
        break;
    case SET_CHAT_INPUT:
        if (const auto pSetText = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(pGameAction)) {
            if (pSetText->isSendAutomatically()) {
                // Volume 0 is the view's normal setting and becomes CHAT_SAY. The spell flag is
                // passed as LocalChat, so a plain spell text is spoken aloud even while the tab of
                // an NPC or another channel is current.
                sendChatText(pSetText->getText(), 0, pSetText->isSpell());
                setChatItemProperty("currentChatInput", QString());
            } else {
                // Without automatic sending the text only replaces the input line, and the player
                // can still edit it.
                setChatItemProperty("currentChatInput", pSetText->getText());
            }
        }
        break;
    case INVITE:
        if (pVisibleChannel)
            openModerationDialog(m_InvitePlayerDialogController, pVisibleChannel->getVisibleChannelId());
        break;
    case EXCLUDE:
        if (pVisibleChannel)
            openModerationDialog(m_ExcludePlayerDialogController, pVisibleChannel->getVisibleChannelId());
        break;
    case NEXT_TAB:
        m_ChatChannelTabController.onMakeNextChannelCurrent();
        break;
    case PREVIOUS_TAB:
        m_ChatChannelTabController.onMakePreviousChannelCurrent();
        break;
    case SELECT_ALL:
        selectAll();
        break;
    case COPY:
        copySelection();
        break;
    case RECENTLY_TRADED:
        if (const auto pTraded = std::dynamic_pointer_cast<TGameActionRecentlyTraded>(pGameAction))
            showMessage(qtTrId("recently_traded_titel"), qtTrId("recently_traded_text").arg(pTraded->getName()));
        break;
    case EXIVA_SUPPRESSED:
        onExivaSuppressed();
        break;
    default:
        break;
    }
}

// Opens a dialog that asks for a player's name, for the channel shown in the given view. Without a
// channel in that view nothing opens and the remembered one stays as it was.
void TChatController::openModerationDialog(TGenericEnterTextDialogController& dialog, quint32 visibleChannel)
{
    const auto pChannel = viewController(visibleChannel)->chatChannel();
    if (!pChannel)
        return;
    // The dialog delivers only a name, and the view may show another channel by then, so the
    // channel is remembered before the dialog opens.
    m_pModerationChannelIdentifier = pChannel->getIdentifier();
    try {
        // An exception is logged and stops here, because it must not travel on through Qt's signal
        // and event handling, which does not support that.
        dialog.showDialogWithText(QString());
    } catch (const std::exception& error) {
        qCritical() << "The chat's name dialog could not be shown:" << error.what();
    }
}

// Sends what the input line holds, as sendChatMessage does, but reads the text and volume from the
// chat item and writes the remaining text back itself.
void TChatController::sendCurrentChatInput()
{
    // Text and volume are read before the temporary mode ends, so nothing that ending it may
    // change in the view can alter the line being sent.
    const QString text = chatItemProperty("currentChatInput").toString();
    const int volume = chatItemProperty("currentSpeechVolume").toInt();
    if (m_pChatModeManager)
        m_pChatModeManager->endTemporaryChatMode();
    // The returned text is written back rather than clearing the line: a rejected line stays for
    // correction, and after "*Bob* hi" the prefix "*Bob* " stays for the next message unless Bob's
    // own tab is current.
    setChatItemProperty("currentChatInput", sendChatText(text, volume, false));
    setChatItemProperty("currentSpeechVolumeButtonState", QString());
}

// Text in the input line takes precedence. Only when the line is empty are the lines of the main
// view selected; the secondary view is not touched.
void TChatController::selectAll()
{
    if (!chatItemProperty("currentChatInput").toString().isEmpty()) {
        // The input's text is selected, so no line may stay selected beside it.
        if (m_MainChatChannelController.rowCount() > 0)
            m_MainChatChannelController.startNewSelection(0, 0);
        Q_EMIT selectAllChatInput();
        return;
    }
    m_MainChatChannelController.selectAll();
}

// Copies from one source only, in a fixed order: the selection in the input line, then the main
// view, then the secondary view. With no selection the clipboard is left alone.
void TChatController::copySelection()
{
    const QString inputSelection = chatItemProperty("currentChatInputselectedText").toString();
    if (!inputSelection.isEmpty()) {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCopyTextToClipboard>(
            chatactions::COPY_TEXT_TO_CLIPBOARD, inputSelection));
        return;
    }
    if (m_MainChatChannelController.hasSelection())
        m_MainChatChannelController.copySelection();
    else if (m_SecondaryChatChannelController.hasSelection())
        m_SecondaryChatChannelController.copySelection();
}

// Appends the lines of the given view to a log file, then reports the path in the server log.
void TChatController::saveChannelTextToFile(quint32 visibleChannel)
{
    TChatChannelController* pView = viewController(visibleChannel);
    const auto pChannel = pView->chatChannel();
    // A view without a channel has no name to file its text under, and without the helper or the
    // clock there is neither a place nor a time for the entry.
    if (!pChannel || !m_pFileSystemHelper || !m_pClockService)
        return;
    const QString name = pChannel->getIdentifier()->getDisplayName();
    // Taken once, so that the file entry and the server log line carry the same time.
    const QDateTime now = m_pClockService->currentDateTime();
    // An empty path means the write failed. The file is written even without a session; only the
    // server log line needs one.
    const QString path = appendChatLogFile(*m_pFileSystemHelper, name, now, pView->allLinesAsPlainText());
    // A failed write was logged; the chat does not claim it saved anything.
    if (path.isEmpty() || !m_pGameSession || !m_pChatChannelStorage)
        return;
    m_pChatChannelStorage->addServerLogLine(now, chat::getChatChannelColor(chat::EChatmessageMode::STATUS),
                                            qtTrId("chat_append_contents").arg(name, path));
}

}  // namespace marok::gamewindow
