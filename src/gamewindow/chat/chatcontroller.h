/*
 * Joins the window's chat item to the game session. Commands come in as game actions through
 * handleGameAction, typed lines through the slots that the view calls, and both can end in
 * sendChatText, which checks a line, parses it and publishes the result with publishGameAction.
 * The text it returns is what the input line should show next. The views, the tab bar and the
 * dialogs are members held by value, while the session, the protocol handler and the channel
 * storage are shared pointers that can be null and are tested before use. State kept in the view,
 * such as the typed text, is read and written through named properties of the chat item.
 */
#pragma once

#include "chat/chatinputhistory.h"
#include "gameactions/gameaction.h"
#include "gamewindow/chat/chatchannelcontroller.h"
#include "gamewindow/chat/chatchanneltabcontroller.h"
#include "gamewindow/chat/chatinputparser.h"
#include "gamewindow/chat/openchatchanneldialogcontroller.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace shared {
// This is the top-level namespace shared, not marok::shared. Inside marok::gamewindow a plain
// "shared" finds marok::shared first, so the declarations below need the leading "::" to reach
// this one.
class IClockService;
}
namespace marok::chat {
class TChatChannel;
class TChatChannelIdentifierBase;
class TChatChannelStorage;
class TChatModeManager;
class TChatProtocolMessageHandler;
}  // namespace marok::chat
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}
namespace marok::shared {
class TMarokFileSystemHelper;
class TMarokUrlTools;
}  // namespace marok::shared

namespace marok::gamewindow {

// The history of the chat input is the chat's own one.
using TChatInputHistory = chat::TChatInputHistory;

// The chat console at the bottom of the game window: the tab bar, the main and the secondary
// channel view, the input line and the buttons beside the tabs. It turns typed text into chat
// game actions, handles the chat's hotkey and menu actions, opens and closes channels, and keeps
// the player's public channels for the next login. It publishes itself and its models as
// properties of the game window's item "chat" and owns the chat's dialogs. GUI thread only.
class TChatController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool messageIgnoredFlash READ messageIgnoredFlash NOTIFY messageIgnoredFlashChanged)
    Q_PROPERTY(bool exivaSuppressedFlash READ exivaSuppressedFlash NOTIFY exivaSuppressedFlashChanged)
    Q_PROPERTY(bool exivaOptionsAvailable READ exivaOptionsAvailable NOTIFY exivaOptionsAvailableChanged)
    Q_PROPERTY(int chatMode READ chatMode NOTIFY chatModeChanged)

public:
    // The menu of a tab, in order; 1 is a separator.
    static const std::vector<int> TAB_CONTEXT_MENU_TYPES;
    static constexpr int TAB_FOCUS_DELAY_MILLISECONDS = 2000;
    static constexpr int FLASH_MILLISECONDS = 1000;
    static constexpr int CHARACTER_TRACKING_DELAY_MILLISECONDS = 1000;
    static constexpr int MAXIMUM_CHARACTER_NAME_LENGTH = 29;
    // Saved channels are public ones: numbered 0 to this.
    static constexpr quint16 LAST_SAVED_CHANNEL_ID = 9;

    // The two item pointers and the engine are plain pointers, so passing them hands over no
    // ownership by type. The file system helper, clock service, URL tools and chat mode manager
    // are tested for null where they are used: without the URL tools, for example, a line goes out
    // with its links unchanged.
    TChatController(quint32 maximumHistoryLength, QQuickItem* pDialogParentItem, QQuickItem* pChatQuickItem,
                    QQmlEngine* pEngine, std::shared_ptr<config::TClientOptions> pClientOptions,
                    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                    std::shared_ptr<::shared::IClockService> pClockService,
                    std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools,
                    std::shared_ptr<chat::TChatModeManager> pChatModeManager);
    ~TChatController() override;

    bool messageIgnoredFlash() const { return m_messageIgnoredFlash; }
    bool exivaSuppressedFlash() const { return m_exivaSuppressedFlash; }
    bool exivaOptionsAvailable() const;
    int chatMode() const;

    // The new session; null between sessions.
    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    // The text for the input line afterwards.
    QString sendChatText(const QString& Text, int SpeechVolume, bool LocalChat);

    // The references returned here point to members held by value, so they are valid only as long
    // as this controller lives.
    TChatChannelController& mainChatChannelController() { return m_MainChatChannelController; }
    TChatChannelController& secondaryChatChannelController() { return m_SecondaryChatChannelController; }
    TChatChannelTabController& chatChannelTabController() { return m_ChatChannelTabController; }
    TOpenChatChannelDialogController& openChatChannelDialogController() { return m_OpenChatChannelDialogController; }
    TGenericEnterTextDialogController& invitePlayerDialogController() { return m_InvitePlayerDialogController; }
    TGenericEnterTextDialogController& excludePlayerDialogController() { return m_ExcludePlayerDialogController; }
    TMessageDialogController& messageDialogController() { return m_MessageDialogController; }
    const TChatInputHistory& chatInputHistory() const { return m_ChatInputHistory; }
    bool areChannelsRestored() const { return m_channelsRestored; }
    // Whether every connection to the "chat" item's functions was made.
    bool isConnectedToView() const { return m_connectedToView; }

Q_SIGNALS:
    // Chat commands leave the controller as actions through this signal. The pointer is shared, so
    // a receiver may keep the action after the emit. The argument type is spelled with its full
    // namespace because moc records it as text, and string-based or queued connections need the
    // names to match.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Emitted only when the input line holds text; the selecting itself is left to the view,
    // because the controller knows the input only through its properties.
    void selectAllChatInput();
    void messageIgnoredFlashChanged();
    void exivaSuppressedFlashChanged();
    void exivaOptionsAvailableChanged();
    void chatModeChanged();

public Q_SLOTS:
    // Null actions and types without a case are ignored, so this slot may be connected to a stream
    // that carries other actions too.
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void openChannelsFromConfig();
    void onMessageFiltered();
    // Reached as a slot and also from handleGameAction, when an EXIVA_SUPPRESSED action arrives.
    void onExivaSuppressed();
    // Returns the text that the caller has to put into the input line. It is usually empty, but it
    // is the typed line again when that holds unsendable characters, or an addressee prefix such
    // as "*Bob* " after a message to Bob.
    QString sendChatMessage(QString ChatMessage, int ChatVolume);
    void sendKeyword(QString Keyword);
    // Older and newer entries share the cursor in m_ChatInputHistory, so the two calls walk the
    // same list in opposite directions.
    QString getOlderChatInputHistoryEntry();
    QString getNewerChatInputHistoryEntry();
    // Only adds to the history; nothing is parsed or sent.
    void addEntryToChatInputHistory(QString ChatInputText);
    void requestChannelList();
    void openWhiteBlacklistDialog();
    void openExivaOptionsDialog();
    void onChatModeButtonClicked();
    void onChatInputClicked();
    void onSecondaryChannelClicked(int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSelectTabAsSecondaryChannel(int RowId);

private Q_SLOTS:
    void closeMessageDialog();
    void onRequestOpenChanel(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToOpen);
    void onRequestCloseChannel(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onRequestSubscribeToServerLog(bool Subscribe,
                                       std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToClose);
    void onChatChannelTabClicked(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier,
                                 Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);
    void onPlayerNameToInviteToChatChannelReceived(QString PlayerName);
    void onPlayerNameToExcludeFromChatChannelReceived(QString PlayerName);
    void onChatChannelRemoved(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void connectViewFunctions();
    // The name is matched at run time, so renaming a property in the view without changing the
    // strings used here gives no compile error.
    void setChatItemProperty(const char* name, const QVariant& value);
    // Callers convert the result at once. An invalid QVariant becomes an empty string or 0, which
    // they treat as no text and as the normal speech volume.
    QVariant chatItemProperty(const char* name) const;
    void saveChatChannelConfiguration();
    void showChannelInSecondaryView(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier);
    void closeSecondaryView();
    void showCurrentTabInMainView(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier);
    // Can return null even for a valid identifier, so callers test the channel before using it.
    std::shared_ptr<chat::TChatChannel> findChannel(
        const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier) const;
    // Null when no tab is current. sendChatText tests this before it calls sendParsedChatText,
    // which uses the identifier without a further test.
    std::shared_ptr<chat::TChatChannelIdentifierBase> currentTabIdentifier() const;
    // Turns the visible channel number carried by an action into one of the two views. Callers use
    // the result without a null test, so it has to yield a view for whatever number an action
    // carries.
    TChatChannelController* viewController(quint32 visibleChannel);
    void publishChannelAction(int typeId, std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier);
    // Serves the invite and the exclude dialog alike; the caller picks which one by passing it in.
    void openModerationDialog(TGenericEnterTextDialogController& dialog, quint32 visibleChannel);
    void showMessage(const QString& caption, const QString& text);
    void saveChannelTextToFile(quint32 visibleChannel);
    void selectAll();
    void copySelection();
    void sendCurrentChatInput();
    // The flag, its timer and its change signal come in as arguments, so one function can serve
    // both the ignored-message flash and the exiva flash. The three must belong together, or the
    // view would be told about the wrong property.
    void setFlash(bool& flash, QTimer& timer, void (TChatController::*changed)());
    // False whenever the session is not a live game server session, which includes having no
    // session at all.
    bool textHoldsAccountCredential(const QString& text) const;
    // Needs a session and a current tab, both of which sendChatText has checked. Returns the text
    // that stays in the input line.
    QString sendParsedChatText(const TParsedChatInput& input, quint32 speechVolume, bool localChat);
    // An invite or an exclusion; nothing without a channel or a name.
    void publishModeration(EChatInputKind kind, const QString& name, std::optional<quint16> channelId);

    // Its cursor is 0 while no entry is being browsed; a cursor of n stands for the entry at index
    // n - 1.
    TChatInputHistory m_ChatInputHistory;
    // A QPointer, because it turns null by itself when the item is destroyed, where a plain
    // pointer would dangle.
    QPointer<QQuickItem> m_pChatQuickItem;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<::shared::IClockService> m_pClockService;
    std::shared_ptr<marok::shared::TMarokUrlTools> m_pUrlTools;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    // This view's writesToLocalChat() helps decide where a typed line goes, and select-all and
    // copy turn to it before the secondary view.
    TChatChannelController m_MainChatChannelController;
    TChatChannelController m_SecondaryChatChannelController;
    TChatChannelTabController m_ChatChannelTabController;
    TOpenChatChannelDialogController m_OpenChatChannelDialogController;
    TGenericEnterTextDialogController m_InvitePlayerDialogController;
    TGenericEnterTextDialogController m_ExcludePlayerDialogController;
    TMessageDialogController m_MessageDialogController;
    // The channel for which a name dialog was last opened. Both dialogs share this one field, so
    // opening either replaces the channel remembered for the other.
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pModerationChannelIdentifier;
    // While this is null a typed line still enters the history, but nothing is sent.
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<chat::TChatProtocolMessageHandler> m_pChatProtocolMessageHandler;
    // Used to find the player's own private channel for typed invites and exclusions, and to add
    // the server log line after a channel was saved. Both steps cope with null.
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    ::shared::TQtConnectionManager m_ConnectionManager;
    QTimer m_TabFocusDelayTimer;
    bool m_channelsRestored = false;
    QTimer m_MessageIgnoredFlashTimer;
    bool m_messageIgnoredFlash = false;
    QTimer m_ExivaSuppressedFlashTimer;
    bool m_exivaSuppressedFlash = false;
    bool m_connectedToView = false;
};

}  // namespace marok::gamewindow
