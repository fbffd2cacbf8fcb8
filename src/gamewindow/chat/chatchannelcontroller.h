#pragma once

#include "chat/chatentry.h"
#include "gameactions/gameaction.h"
#include "gamewindow/chat/chatchannelentryrenderinfo.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <memory>

namespace marok::chat {
class TChatChannel;
class TChatChannelIdentifierBase;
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

namespace marok::gamewindow {

// The rows of one chat view: the attached channel's lines, newest at row 0, as rich text with
// their selection and their measured size. The chat controller attaches and detaches channels;
// the model only asks, through its signals, that a channel be closed or subscribed. Row indexes
// that come from QML are checked; a bad one is logged and changes nothing. GUI thread only.
class TChatChannelController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool canSubscribeToServerLog READ canSubscribeToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool isSubscribedToServerLog READ isSubscribedToServerLog NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool writesToLocalChat READ writesToLocalChat NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(bool canBeClosed READ canBeClosed NOTIFY chatChannelPropertyChanged)
    Q_PROPERTY(QString channelName READ channelName NOTIFY chatChannelChanged)

public:
    enum ERole : int {
        CHAT_TEXT_ROLE = Qt::UserRole + 1,
        SELECTION_START_ROLE,
        SELECTION_END_ROLE,
        TUTORIAL_MARKER_ROLE,
    };
    // The menu of a line, in order; 1 is a separator.
    static const std::vector<int> LINE_CONTEXT_MENU_TYPES;
    // The numbered channel whose lines offer thanks.
    static constexpr quint16 THANKS_CHANNEL_ID = 7;

    TChatChannelController(std::shared_ptr<config::TClientOptions> pClientOptions,
                           std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                           bool isSecondaryView, QObject* pParent = nullptr);
    ~TChatChannelController() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool canSubscribeToServerLog() const;
    bool isSubscribedToServerLog() const;
    bool writesToLocalChat() const;
    bool canBeClosed() const;
    QString channelName() const;

    // Attaching the attached channel again only scrolls to its end; null detaches.
    void setChatChannel(const std::shared_ptr<chat::TChatChannel>& pChatChannel);
    void clearChatChannel();
    std::shared_ptr<chat::TChatChannel> chatChannel() const { return m_pChatChannel; }
    void setGameSession(std::shared_ptr<game::IGameSession> pGameSession);

    bool hasSelection() const;
    QString selectedText() const;
    void copySelection();
    // Every row, oldest first, each ended by "\n".
    QString allLinesAsPlainText() const;

    int chatWidth() const { return m_chatWidth; }
    const QFont& chatFont() const { return m_Font; }
    const TChatChannelEntryRenderInfo* entry(int row) const;

    Q_INVOKABLE void startNewSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void updateSelection(int EntryIndex, int CursorPosition);
    Q_INVOKABLE void selectAll();
    Q_INVOKABLE void selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd);
    Q_INVOKABLE void setChatWidth(int NewWidth);
    Q_INVOKABLE void setChatFont(QFont NewFont);
    Q_INVOKABLE void setAutoScrollToEnd(bool AutoScroll);
    Q_INVOKABLE void setSubscribeToServerLog(bool Subscribe);
    Q_INVOKABLE void closeChannel();
    Q_INVOKABLE void onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw);

Q_SIGNALS:
    // For the view; the model never emits it.
    void contentHeightChanged();
    void scrollViewToEnd();
    void chatChannelPropertyChanged();
    void chatChannelChanged();
    void requestCloseChannel(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToClose);
    void requestSubscribeToServerLog(bool Subscribe,
                                     std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pChannelToClose);
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void onChatChannelControllerOptionsChanged();
    void onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel);
    void onIdRangeChanged(marok::chat::TChatEntryID FirstId, marok::chat::TChatEntryID AfterLastId);

private:
    struct TTutorialMarkerCache;

    bool isValidRow(int row, const char* operation) const;
    void fillEntry(TChatChannelEntryRenderInfo& entry, chat::TChatEntryID id) const;
    // The row with its text and length, formatting it first where it has none yet.
    TChatChannelEntryRenderInfo& formattedRow(int row) const;
    void removeAllEntries();
    void removeOldestEntry();
    // The lines from firstId to before afterLastId, the newest at the top, in one insertion.
    void insertNewestEntries(chat::TChatEntryID firstId, chat::TChatEntryID afterLastId);
    void onChannelRangeChanged(chat::TChatEntryID FirstId, chat::TChatEntryID AfterLastId);
    void applyChannelRange();
    void resetSizeHints();
    QSize sizeHint(TChatChannelEntryRenderInfo& entry) const;
    QVariant tutorialMarker(int row) const;
    void forgetTutorialMarker();
    // The selection rules of one row for the current anchor and cursor.
    void applySelectionRules(int row);
    void clearRowSelection(int row);
    void emitSelectionChanged(int firstRow, int lastRow);
    int channelKind() const;

    QList<TChatChannelEntryRenderInfo*> m_Entries;
    std::shared_ptr<chat::TChatChannel> m_pChatChannel;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    bool m_isSecondaryView;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    bool m_showTimestamp = false;
    bool m_showTimestampSeconds = false;
    bool m_showLevel = false;
    int m_selectionUpperRow = 0;
    int m_selectionLowerRow = 0;
    int m_selectionCursorRow = 0;
    int m_selectionAnchorRow = 0;
    int m_selectionAnchorPosition = 0;
    int m_selectionCursorPosition = 0;
    int m_chatWidth = 0;
    QFont m_Font;
    bool m_autoScrollToEnd = true;
    ::shared::TQtConnectionManager m_channelConnections;
    // Runs once the event loop has come round after the channel's range changed.
    QTimer m_rangeUpdate;
    std::unique_ptr<TTutorialMarkerCache> m_pTutorialMarkerCache;
};

}  // namespace marok::gamewindow
