/*
 * Keeps a row for each chat channel of the attached storage and tracks which row is current. The
 * storage's signals append, remove or flash tabs, while the view clicks, selects and moves them by
 * row. Every change of the current tab ends in onMakeChannelWithRowIdCurrent, which updates the
 * highlights and announces the row and its channel. A tab reports a new highlight by its
 * identifier; the model looks up the row and passes the change on to the view and to the summaries
 * for the tabs hidden at either side.
 */
#include "gamewindow/chat/chatchanneltabcontroller.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatchannelstorage.h"

#include <QtDebug>

#include <algorithm>

namespace marok::gamewindow {

// Each tab owns its one-shot timer, so several tabs can flash at the same time and a removed tab
// takes its pending timeout with it.
TChatChannelTabRenderInfo::TChatChannelTabRenderInfo(std::shared_ptr<chat::TChatChannelIdentifierBase> pIdentifier)
    : m_pIdentifier(std::move(pIdentifier))
{
    m_FlashTimer.setInterval(FLASH_MILLISECONDS);
    m_FlashTimer.setSingleShot(true);
    connect(&m_FlashTimer, &QTimer::timeout, this, &TChatChannelTabRenderInfo::onFlashTimerTimeout);
}

TChatChannelTabRenderInfo::~TChatChannelTabRenderInfo() = default;

// Setting the value a tab already has emits nothing. The signal carries the identifier instead of
// a row because rows shift when tabs are removed or moved.
void TChatChannelTabRenderInfo::setTabHighlight(int highlight)
{
    if (highlight == m_tabHighlight)
        return;
    // A tab that becomes current stops flashing at once; a timer left running could mark it as
    // updated after the user has moved on to another tab.
    if (highlight == CURRENT)
        m_FlashTimer.stop();
    m_tabHighlight = highlight;
    Q_EMIT tabHighlightChanged(m_pIdentifier);
}

// Starting a running timer begins its interval again, so further lines prolong the flash without
// another highlight signal. The current tab ignores the call.
void TChatChannelTabRenderInfo::flash()
{
    if (m_tabHighlight == CURRENT)
        return;
    m_FlashTimer.start();
    setTabHighlight(FLASHING);
}

// When the flash has run out the tab stays marked as updated, so the new lines remain noticeable.
void TChatChannelTabRenderInfo::onFlashTimerTimeout()
{
    if (m_tabHighlight != CURRENT)
        setTabHighlight(UPDATED);
}

TChatChannelTabController::TChatChannelTabController(QObject* pParent)
    : QAbstractListModel(pParent)
{
}

TChatChannelTabController::~TChatChannelTabController()
{
    m_storageConnections.disconnectAll();
}

int TChatChannelTabController::rowCount(const QModelIndex& parent) const
{
    // The list is flat: rows exist only under the invalid root index, and a tab has no children.
    return parent.isValid() ? 0 : m_Tabs.size();
}

QVariant TChatChannelTabController::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Tabs.size())
        return {};
    const TChatChannelTabRenderInfo& tab = *m_Tabs[index.row()];
    switch (role) {
    case CHANNEL_NAME_ROLE:
        return tab.identifier() ? tab.identifier()->getDisplayName() : QString();
    case TAB_HIGHLIGHT_ROLE:
        return tab.tabHighlight();
    default:
        return {};
    }
}

QHash<int, QByteArray> TChatChannelTabController::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(CHANNEL_NAME_ROLE, "channelName");
    names.insert(TAB_HIGHLIGHT_ROLE, "tabHighlight");
    return names;
}

// Sums up the rows from firstRow to before endRow, clamped to the existing tabs. One flashing tab
// outweighs any number of updated ones, which is why the loop can return early; a current tab
// counts for nothing. Highlights NONE, UPDATED, FLASHING give FLASHING, and an empty range gives
// NONE.
uint TChatChannelTabController::summaryHighlight(int firstRow, int endRow) const
{
    bool updated = false;
    for (int row = std::max(0, firstRow); row < std::min(endRow, int(m_Tabs.size())); ++row) {
        const int highlight = m_Tabs[row]->tabHighlight();
        if (highlight == TChatChannelTabRenderInfo::FLASHING)
            return TChatChannelTabRenderInfo::FLASHING;
        updated = updated || highlight == TChatChannelTabRenderInfo::UPDATED;
    }
    return updated ? TChatChannelTabRenderInfo::UPDATED : TChatChannelTabRenderInfo::NONE;
}

uint TChatChannelTabController::leftButtonHighlight() const
{
    return summaryHighlight(0, int(m_hiddenLeftTabCount));
}

uint TChatChannelTabController::rightButtonHighlight() const
{
    // The hidden tabs at the right are the last ones: with 10 tabs and 3 hidden, rows 7 to 9 are
    // summed up.
    return summaryHighlight(m_Tabs.size() - int(m_hiddenRightTabCount), m_Tabs.size());
}

// The old storage is let go before the new one is read, and null leaves the model empty. Passing
// the attached storage again is possible because the parameter holds its own reference while the
// member is reset.
void TChatChannelTabController::setChatChannelStorage(std::shared_ptr<chat::TChatChannelStorage> pChatChannelStorage)
{
    clearChatChannelStorage();
    m_pChatChannelStorage = std::move(pChatChannelStorage);
    if (!m_pChatChannelStorage)
        return;
    rebuildTabs(m_pChatChannelStorage->getChatChannelIdentifiers());
    const chat::TChatChannelStorage* pStorage = m_pChatChannelStorage.get();
    using chat::TChatChannelStorage;
    // Connected only after the existing channels have their rows, so the handlers start from a
    // complete list.
    m_storageConnections.addConnection(connect(pStorage, &TChatChannelStorage::newChatChannelOpened, this,
                                               &TChatChannelTabController::onAddNewChatChannelTab));
    m_storageConnections.addConnection(connect(pStorage, &TChatChannelStorage::chatChannelReopend, this,
                                               &TChatChannelTabController::onChatChannelReopend));
    m_storageConnections.addConnection(connect(pStorage, &TChatChannelStorage::chatChannelRemoved, this,
                                               &TChatChannelTabController::onChatChannelRemoved));
    m_storageConnections.addConnection(connect(pStorage, &TChatChannelStorage::entryAddedToChatChannel, this,
                                               &TChatChannelTabController::onEntryAddedToChatChannel));
}

void TChatChannelTabController::clearChatChannelStorage()
{
    if (m_pChatChannelStorage) {
        // Must come before the reset: another owner may keep the storage alive, and its signals
        // would go on changing rows here.
        m_storageConnections.disconnectAll();
        m_pChatChannelStorage.reset();
    }
    removeAllTabs();
}

void TChatChannelTabController::removeAllTabs()
{
    // Done while the rows still exist, so listeners drop the current channel before its tab
    // disappears. They receive a null identifier even if there were no tabs.
    onMakeChannelWithRowIdCurrent(-1);
    // The range given to beginRemoveRows includes its last row, so an empty list would ask for
    // rows 0 to -1.
    if (m_Tabs.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_Tabs.size() - 1);
    m_Tabs.clear();
    endRemoveRows();
}

void TChatChannelTabController::rebuildTabs(
    const std::vector<std::shared_ptr<chat::TChatChannelIdentifierBase>>& identifiers)
{
    removeAllTabs();
    if (identifiers.empty())
        return;
    beginInsertRows(QModelIndex(), 0, int(identifiers.size()) - 1);
    for (const auto& pIdentifier : identifiers)
        appendTab(pIdentifier);
    endInsertRows();
    onMakeChannelWithRowIdCurrent(0);
}

// The caller must wrap this in beginInsertRows and endInsertRows, which lets rebuildTabs announce
// many tabs as one insertion.
void TChatChannelTabController::appendTab(const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier)
{
    auto pTab = std::make_shared<TChatChannelTabRenderInfo>(pIdentifier);
    connect(pTab.get(), &TChatChannelTabRenderInfo::tabHighlightChanged, this,
            &TChatChannelTabController::onTabHighlightChanged);
    m_Tabs.append(std::move(pTab));
}

int TChatChannelTabController::rowIdOfChatChannel(
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier) const
{
    if (!pIdentifier)
        return -1;
    for (int row = 0; row < m_Tabs.size(); ++row) {
        // Compares the identifiers themselves, not the pointers, so a separate identifier object
        // for the same channel still finds its tab.
        if (m_Tabs[row]->identifier() && *m_Tabs[row]->identifier() == *pIdentifier)
            return row;
    }
    return -1;
}

std::shared_ptr<chat::TChatChannelIdentifierBase> TChatChannelTabController::identifierOfRow(int row) const
{
    return row >= 0 && row < m_Tabs.size() ? m_Tabs[row]->identifier() : nullptr;
}

std::shared_ptr<chat::TChatChannelIdentifierBase> TChatChannelTabController::currentIdentifier() const
{
    return identifierOfRow(m_currentRowId);
}

int TChatChannelTabController::tabHighlightOfRow(int row) const
{
    return row >= 0 && row < m_Tabs.size() ? m_Tabs[row]->tabHighlight() : -1;
}

// Leaves the current tab alone, since its highlight has to agree with m_currentRowId.
void TChatChannelTabController::setTabHighlightToNone(
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier)
{
    const int row = rowIdOfChatChannel(pIdentifier);
    if (row >= 0 && m_Tabs[row]->tabHighlight() != TChatChannelTabRenderInfo::CURRENT)
        m_Tabs[row]->setTabHighlight(TChatChannelTabRenderInfo::NONE);
}

// False as well when there is no storage or the storage doesn't find the channel.
bool TChatChannelTabController::channelAsksForFocus(
    const std::shared_ptr<chat::TChatChannelIdentifierBase>& pIdentifier) const
{
    const auto pChannel = m_pChatChannelStorage ? m_pChatChannelStorage->findChatChannel(pIdentifier) : nullptr;
    return pChannel && pChannel->getBringToFront();
}

void TChatChannelTabController::onAddNewChatChannelTab(
    std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier)
{
    if (!pIdentifier)
        return;
    const int row = m_Tabs.size();
    beginInsertRows(QModelIndex(), row, row);
    appendTab(pIdentifier);
    endInsertRows();
    // Checked after endInsertRows, because the row must exist for the view before it is announced
    // as current. Otherwise the new tab is appended without touching the current one.
    if (m_tabFocusingEnabled && channelAsksForFocus(pIdentifier))
        onMakeChannelWithRowIdCurrent(row);
}

void TChatChannelTabController::onChatChannelReopend(
    std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier)
{
    if (!channelAsksForFocus(pIdentifier))
        return;
    const int row = rowIdOfChatChannel(pIdentifier);
    if (row >= 0)
        onMakeChannelWithRowIdCurrent(row);
}

// A row out of range means that no tab is current, and a null identifier is announced. Both
// signals are emitted even if the row stays the same; callers rely on this when only the index of
// the current channel has shifted.
void TChatChannelTabController::onMakeChannelWithRowIdCurrent(int RowId)
{
    if (RowId < 0 || RowId >= m_Tabs.size()) {
        m_currentRowId = -1;
    } else {
        // m_currentRowId may be -1, and the old tab is reset only if it still carries the current
        // highlight, so a flashing or updated mark isn't wiped.
        if (m_currentRowId >= 0 && m_currentRowId < m_Tabs.size()
            && m_Tabs[m_currentRowId]->tabHighlight() == TChatChannelTabRenderInfo::CURRENT)
            m_Tabs[m_currentRowId]->setTabHighlight(TChatChannelTabRenderInfo::NONE);
        m_currentRowId = RowId;
        m_Tabs[RowId]->setTabHighlight(TChatChannelTabRenderInfo::CURRENT);
    }
    Q_EMIT currentRowIdChanged();
    Q_EMIT currentChatChannelChanged(currentIdentifier());
}

void TChatChannelTabController::onMakeNextChannelCurrent()
{
    if (m_currentRowId < 0 || m_Tabs.isEmpty())
        return;
    // Wraps around at the end: with 4 tabs, row 3 leads to 4 % 4 = 0.
    onMakeChannelWithRowIdCurrent((m_currentRowId + 1) % m_Tabs.size());
}

void TChatChannelTabController::onMakePreviousChannelCurrent()
{
    if (m_currentRowId < 0 || m_Tabs.isEmpty())
        return;
    // Adding the size first keeps the left operand from going negative, as % would then give a
    // negative row: with 4 tabs, row 0 leads to 3 % 4 = 3.
    onMakeChannelWithRowIdCurrent((m_currentRowId + m_Tabs.size() - 1) % m_Tabs.size());
}

void TChatChannelTabController::onMakeChannelWithChatChannelIdentifierCurrent(
    std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = rowIdOfChatChannel(pIdentifier);
    if (row >= 0)
        onMakeChannelWithRowIdCurrent(row);
}

void TChatChannelTabController::onChatChannelRemoved(
    std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = rowIdOfChatChannel(pIdentifier);
    if (row < 0)
        return;
    beginRemoveRows(QModelIndex(), row, row);
    m_Tabs.removeAt(row);
    endRemoveRows();
    if (row == m_currentRowId) {
        // The tab that took the removed one's place, or the new last one.
        m_currentRowId = -1;
        // Removing row 4 of 5 gives min(4, 3) = 3. Removing the only tab gives min(0, -1) = -1, so
        // no channel is current.
        onMakeChannelWithRowIdCurrent(std::min(row, int(m_Tabs.size()) - 1));
    } else if (row < m_currentRowId) {
        // The same channel stays current one row further left.
        const int current = m_currentRowId - 1;
        // The old index now points past the current tab, so it is cleared to keep the call below
        // from acting on that neighbour. With row 3 current and row 1 removed, row 2 is announced.
        // A removal further right needs no update.
        m_currentRowId = -1;
        onMakeChannelWithRowIdCurrent(current);
    }
}

void TChatChannelTabController::onEntryAddedToChatChannel(
    std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = rowIdOfChatChannel(pIdentifier);
    if (row < 0)
        return;
    const auto pChannel = m_pChatChannelStorage ? m_pChatChannelStorage->findChatChannel(pIdentifier) : nullptr;
    // A channel that is already on display needs no flash, even if its tab isn't the current one
    // here.
    if (pChannel && pChannel->isDisplayed())
        return;
    m_Tabs[row]->flash();
}

void TChatChannelTabController::onTabHighlightChanged(
    std::shared_ptr<marok::chat::TChatChannelIdentifierBase> pIdentifier)
{
    const int row = rowIdOfChatChannel(pIdentifier);
    if (row < 0)
        return;
    Q_EMIT dataChanged(index(row), index(row), {TAB_HIGHLIGHT_ROLE});
    // A visible tab changes neither summary; if the two hidden ranges overlap, one tab can notify
    // both.
    if (row < int(m_hiddenLeftTabCount))
        Q_EMIT leftButtonHighlightChanged();
    if (row >= m_Tabs.size() - int(m_hiddenRightTabCount))
        Q_EMIT rightButtonHighlightChanged();
}

bool TChatChannelTabController::isValidRow(int row, const char* operation) const
{
    if (row >= 0 && row < m_Tabs.size())
        return true;
    qWarning() << "The chat tab bar asked for" << operation << "of tab" << row << "of" << m_Tabs.size()
               << "tabs: nothing changes";
    return false;
}

// Only forwards the click with its button and modifiers; it doesn't make the tab current.
void TChatChannelTabController::onChannelTabClicked(int RowId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    if (!isValidRow(RowId, "a click"))
        return;
    Q_EMIT chatChannelTabClicked(m_Tabs[RowId]->identifier(), static_cast<Qt::MouseButton>(MouseButtonRaw),
                                 Qt::KeyboardModifiers(KeyboardModifiersRaw));
}

void TChatChannelTabController::selectTab(int RowId)
{
    if (isValidRow(RowId, "selection"))
        onMakeChannelWithRowIdCurrent(RowId);
}

void TChatChannelTabController::setNumberOfHiddenTabs(uint HiddenLeft, uint HiddenRight)
{
    const uint count = uint(m_Tabs.size());
    // Limits the counts to the existing tabs, so 9 hidden of 5 is stored as 5. Each side signals
    // only when its stored count differs.
    const uint left = std::min(HiddenLeft, count);
    const uint right = std::min(HiddenRight, count);
    if (left != m_hiddenLeftTabCount) {
        m_hiddenLeftTabCount = left;
        Q_EMIT leftButtonHighlightChanged();
    }
    if (right != m_hiddenRightTabCount) {
        m_hiddenRightTabCount = right;
        Q_EMIT rightButtonHighlightChanged();
    }
}

void TChatChannelTabController::moveTab(int SourceIndex, int TargetIndex)
{
    if (SourceIndex == TargetIndex || !isValidRow(SourceIndex, "a move") || !isValidRow(TargetIndex, "a move"))
        return;
    // beginMoveRows wants the row to insert before, numbered as before the move, while QList::move
    // takes the final index. Moving 1 to 3 therefore announces 4, and moving 3 to 1 announces 1.
    const int destination = TargetIndex > SourceIndex ? TargetIndex + 1 : TargetIndex;
    beginMoveRows(QModelIndex(), SourceIndex, SourceIndex, QModelIndex(), destination);
    m_Tabs.move(SourceIndex, TargetIndex);
    endMoveRows();
    // The current tab may have moved; the moved tab becomes current.
    m_currentRowId = -1;
    // With m_currentRowId cleared, onMakeChannelWithRowIdCurrent can't reset the former current
    // tab, so it is found here by its highlight.
    for (int row = 0; row < m_Tabs.size(); ++row) {
        if (row != TargetIndex && m_Tabs[row]->tabHighlight() == TChatChannelTabRenderInfo::CURRENT)
            m_Tabs[row]->setTabHighlight(TChatChannelTabRenderInfo::NONE);
    }
    onMakeChannelWithRowIdCurrent(TargetIndex);
}

}  // namespace marok::gamewindow
