#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QAbstractListModel>
#include <QList>
#include <QObject>
#include <QTimer>

#include <memory>

namespace marok::chat {
class TChatChannelIdentifierBase;
class TChatChannelStorage;
}  // namespace marok::chat

namespace marok::gamewindow {

// One tab of the chat's tab bar: its channel and how it is highlighted.
class TChatChannelTabRenderInfo : public QObject
{
    Q_OBJECT

public:
    enum EHighlight : int {
        NONE = 0,
        CURRENT = 1,
        // A line arrived less than FLASH_MILLISECONDS ago.
        FLASHING = 2,
        // Lines arrived since the tab was last current.
        UPDATED = 3,
    };
    static constexpr int FLASH_MILLISECONDS = 1000;

    explicit TChatChannelTabRenderInfo(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier);
    ~TChatChannelTabRenderInfo() override;

    const std::shared_ptr<chat::TChatChannelIdentifierBase>& identifier() const { return m_pIdentifier; }
    int tabHighlight() const { return m_tabHighlight; }
    // Announces a change only.
    void setTabHighlight(int highlight);
    // A line arrived: a tab that is not current flashes, and the flash starts anew.
    void flash();
    bool isFlashTimerActive() const { return m_FlashTimer.isActive(); }

Q_SIGNALS:
    void tabHighlightChanged(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifiere);

private Q_SLOTS:
    void onFlashTimerTimeout();

private:
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pIdentifier;
    int m_tabHighlight = NONE;
    QTimer m_FlashTimer;
};

// The tab bar of the chat: one tab per open channel of the session, in the player's order, the
// current tab, the highlights of tabs with new lines and of the scroll buttons over hidden tabs.
// Row indexes from QML are checked; a bad one is logged and changes nothing. GUI thread only.
class TChatChannelTabController : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int currentRowId READ currentRowId NOTIFY currentRowIdChanged)
    Q_PROPERTY(uint leftButtonHighlight READ leftButtonHighlight NOTIFY leftButtonHighlightChanged)
    Q_PROPERTY(uint rightButtonHighlight READ rightButtonHighlight NOTIFY rightButtonHighlightChanged)

public:
    enum ERole : int {
        CHANNEL_NAME_ROLE = Qt::UserRole + 1,
        TAB_HIGHLIGHT_ROLE,
    };

    explicit TChatChannelTabController(QObject* pParent = nullptr);
    ~TChatChannelTabController() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int currentRowId() const { return m_currentRowId; }
    uint leftButtonHighlight() const;
    uint rightButtonHighlight() const;

    void setChatChannelStorage(std::shared_ptr<chat::TChatChannelStorage> pChatChannelStorage);
    void clearChatChannelStorage();
    void setTabFocusingEnabled(bool enabled) { m_tabFocusingEnabled = enabled; }
    bool isTabFocusingEnabled() const { return m_tabFocusingEnabled; }
    // -1 when no tab shows the channel.
    int rowIdOfChatChannel(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier) const;
    // Null outside the tabs.
    std::shared_ptr<chat::TChatChannelIdentifierBase> identifierOfRow(int row) const;
    std::shared_ptr<chat::TChatChannelIdentifierBase> currentIdentifier() const;
    // The tab's highlight, -1 outside the tabs.
    int tabHighlightOfRow(int row) const;
    // The secondary view shows the channel: its tab stops flashing unless it is current.
    void setTabHighlightToNone(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier);
    uint hiddenLeftTabCount() const { return m_hiddenLeftTabCount; }
    uint hiddenRightTabCount() const { return m_hiddenRightTabCount; }

    Q_INVOKABLE void onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw);
    Q_INVOKABLE void setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight);
    Q_INVOKABLE void moveTab(int SourceIndex, int TargetIndex);
    // A tab the player chose; a row outside the tabs is logged and changes nothing.
    Q_INVOKABLE void selectTab(int RowId);

Q_SIGNALS:
    void currentRowIdChanged();
    void leftButtonHighlightChanged();
    void rightButtonHighlightChanged();
    void currentChatChannelChanged(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void chatChannelTabClicked(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier,
                               Qt::MouseButton MouseButton, Qt::KeyboardModifiers KeyboardModifiers);

public Q_SLOTS:
    void onAddNewChatChannelTab(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelReopend(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void onMakeChannelWithRowIdCurrent(int RowId);
    void onMakeNextChannelCurrent();
    void onMakePreviousChannelCurrent();
    void onMakeChannelWithChatChannelIdentifierCurrent(
        std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void onChatChannelRemoved(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void onEntryAddedToChatChannel(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);
    void onTabHighlightChanged(std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier);

private:
    void removeAllTabs();
    void rebuildTabs(const std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>>& identifiers);
    void appendTab(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier);
    bool channelAsksForFocus(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier) const;
    uint summaryHighlight(int firstRow, int endRow) const;
    bool isValidRow(int row, const char* operation) const;

    QList<std::shared_ptr<TChatChannelTabRenderInfo>> m_Tabs;
    std::shared_ptr<chat::TChatChannelStorage> m_pChatChannelStorage;
    int m_currentRowId = -1;
    uint m_hiddenLeftTabCount = 0;
    uint m_hiddenRightTabCount = 0;
    bool m_tabFocusingEnabled = false;
    ::shared::TQtConnectionManager m_storageConnections;
};

}  // namespace marok::gamewindow
