/*
 * Presents one chat channel as a list model with the newest line in row 0 and the oldest in the
 * last row. New lines wait for a zero-length timer, then onIdRangeChanged drops outdated rows and
 * inserts the new ones at the top. A row begins as a bare entry id and gets its HTML in
 * formattedRow when first needed. The selection is kept twice, as anchor and cursor for the whole
 * view and as start and end in each row, and the two must be changed together. Copies and clicks
 * leave as published game actions.
 */
#include "gamewindow/chat/chatchannelcontroller.h"

#include "chat/chatchannel.h"
#include "chat/chatchannelidentifier.h"
#include "chat/chatgameactionprovider.h"
#include "chat/chatlineformatting.h"
#include "chat/htmlformattinghelper.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "game/igamesession.h"
#include "gameactions/clipboardactions.h"
#include "gamewindow/chat/chatactiontypes.h"
#include "gamewindow/chat/chatclickaction.h"
#include "input/mouseinputmapper.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QtDebug>

#include <algorithm>

namespace marok::gamewindow {

namespace {

// A document laid out as a chat row is measured: the view's width and font, no margin.
void setUpChatRowDocument(QTextDocument& document, const QString& html, int width, const QFont& font)
{
    // QTextDocument adds a margin of its own by default, which would make each measured row too
    // large.
    document.setDocumentMargin(0);
    document.setUseDesignMetrics(false);
    document.setDefaultFont(font);
    document.setTextWidth(width);
    document.setHtml(html);
}

QFont initialChatRowFont()
{
    // In force until the view passes its own font through setChatFont.
    QFont font(QStringLiteral("Verdana"));
    font.setPointSize(8);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    return font;
}

}  // namespace

TChatTutorialMarkerRenderInfo::TChatTutorialMarkerRenderInfo(int tutorialMarkerId, int startIndex, int length,
                                                             QObject* pParent)
    : QObject(pParent)
    , m_tutorialMarkerId(tutorialMarkerId)
    , m_startIndex(startIndex)
    , m_length(length)
{
}

TChatTutorialMarkerRenderInfo::~TChatTutorialMarkerRenderInfo() = default;

// The one marker object the model hands out, for the entry it was made for; made on the first
// question and replaced only when the marker, the rows' text or the entry changes.
struct TChatChannelController::TTutorialMarkerCache
{
    // Kept apart from pInfo: an entry searched without a match has computed true and a null pInfo,
    // so it is not searched again.
    bool computed = false;
    chat::TChatEntryID entryId = 0;
    QPointer<TChatTutorialMarkerRenderInfo> pInfo;
};

// Handed to arrangedMenuEntries for a click on a line. Among the ids, 57, 141 and 163 are the ones
// chatactions calls SELECT_ALL_LINES, COPY_TEXT_TO_CLIPBOARD and RECENTLY_TRADED.
const std::vector<int> TChatChannelController::LINE_CONTEXT_MENU_TYPES = {44,  61,  123, 161, 162, 1, 57,  141, 58, 1,
                                                                          148, 149, 1,   172, 163, 1, 156, 1,   59};

TChatChannelController::TChatChannelController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                               std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                                               bool isSecondaryView, QObject* pParent)
    : QAbstractListModel(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseInputMapper(std::move(pMouseInputMapper))
    , m_isSecondaryView(isSecondaryView)
    , m_Font(initialChatRowFont())
    , m_pTutorialMarkerCache(std::make_unique<TTutorialMarkerCache>())
{
    m_rangeUpdate.setSingleShot(true);
    // A zero interval fires as soon as the event loop is reached again, which gathers all range
    // changes of one turn into one update.
    m_rangeUpdate.setInterval(0);
    connect(&m_rangeUpdate, &QTimer::timeout, this, &TChatChannelController::applyChannelRange);
    if (m_pClientOptions) {
        // Read once by hand, since the signal connected below reports only later changes.
        onChatChannelControllerOptionsChanged();
        connect(m_pClientOptions.get(), &config::TClientOptions::chatChannelControllerOptionsChanged, this,
                &TChatChannelController::onChatChannelControllerOptionsChanged);
    }
}

TChatChannelController::~TChatChannelController()
{
    // The channel's signals lead to slots that work on m_Entries, so they are cut before the rows
    // are freed.
    m_channelConnections.disconnectAll();
    // The list holds plain pointers that this model owns.
    qDeleteAll(m_Entries);
}

int TChatChannelController::rowCount(const QModelIndex& parent) const
{
    // A flat list: a row has no children, and Qt asks with a valid parent to find that out.
    return parent.isValid() ? 0 : m_Entries.size();
}

QVariant TChatChannelController::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= m_Entries.size())
        return {};
    // Asking for any role formats the row, even in this const method. The size and the marker are
    // worked out from the formatted text, so this has to come first.
    TChatChannelEntryRenderInfo& entry = formattedRow(index.row());
    switch (role) {
    case CHAT_TEXT_ROLE:
        return entry.text;
    case SELECTION_START_ROLE:
        return entry.selectionStart;
    case SELECTION_END_ROLE:
        return entry.selectionEnd;
    case Qt::SizeHintRole:
        return sizeHint(entry);
    case TUTORIAL_MARKER_ROLE:
        return tutorialMarker(index.row());
    default:
        return {};
    }
}

Qt::ItemFlags TChatChannelController::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}

QHash<int, QByteArray> TChatChannelController::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(CHAT_TEXT_ROLE, "chatText");
    names.insert(SELECTION_START_ROLE, "selectionStartIndex");
    names.insert(SELECTION_END_ROLE, "selectionEndIndex");
    names.insert(Qt::SizeHintRole, "sizeHint");
    names.insert(TUTORIAL_MARKER_ROLE, "tutorialMarker");
    return names;
}

int TChatChannelController::channelKind() const
{
    // -1 stands for no channel or no identifier, and the callers below treat it as a kind of its
    // own.
    return m_pChatChannel && m_pChatChannel->getIdentifier() ? m_pChatChannel->getIdentifier()->getType() : -1;
}

bool TChatChannelController::canSubscribeToServerLog() const
{
    const int kind = channelKind();
    return kind >= 0 && kind != chat::TChatChannelIdentifierBase::LocalChat
        && kind != chat::TChatChannelIdentifierBase::ServerLog;
}

bool TChatChannelController::isSubscribedToServerLog() const
{
    return m_pChatChannel && m_pChatChannel->isSubscribedToServerLog();
}

bool TChatChannelController::writesToLocalChat() const
{
    using chat::TChatChannelIdentifierBase;
    switch (channelKind()) {
    case -1:
    case TChatChannelIdentifierBase::LocalChat:
    case TChatChannelIdentifierBase::ServerLog:
    case TChatChannelIdentifierBase::Loot:
    case TChatChannelIdentifierBase::CharacterTracking:
        return true;
    default:
        // The dereference relies on the -1 case above: any other kind means that a channel is set.
        return m_pChatChannel->isClosed();
    }
}

bool TChatChannelController::canBeClosed() const
{
    // The channels that can be closed are the same ones that can take the server log: all but
    // local chat and the server log itself.
    return canSubscribeToServerLog();
}

QString TChatChannelController::channelName() const
{
    return m_pChatChannel && m_pChatChannel->getIdentifier() ? m_pChatChannel->getIdentifier()->getDisplayName()
                                                             : QString();
}

void TChatChannelController::setChatChannel(const std::shared_ptr<chat::TChatChannel>& pChatChannel)
{
    // Choosing the channel already shown keeps its rows and selection and only scrolls to the end.
    if (pChatChannel && pChatChannel == m_pChatChannel) {
        Q_EMIT scrollViewToEnd();
        return;
    }
    // The old channel is taken off completely first. Listeners therefore hear chatChannelChanged
    // twice on a switch, once with no channel and once with the new one. A null argument stops
    // after this step.
    clearChatChannel();
    if (!pChatChannel)
        return;
    m_pChatChannel = pChatChannel;
    // The first rows are built directly and not through the timer, so they are in place when the
    // signals below go out.
    onIdRangeChanged(pChatChannel->getFirstEntryId(), pChatChannel->getAfterLastEntryId());
    chat::TChatChannel* pChannel = pChatChannel.get();
    // Collected so that clearChatChannel can cut them all; otherwise the old channel would go on
    // changing the rows of the new one.
    m_channelConnections.addConnection(
        connect(pChannel, &chat::TChatChannel::idRangeChanged, this, &TChatChannelController::onChannelRangeChanged));
    m_channelConnections.addConnection(connect(pChannel, &chat::TChatChannel::serverLogSubscriptionChanged, this,
                                               &TChatChannelController::chatChannelPropertyChanged));
    m_channelConnections.addConnection(connect(pChannel, &chat::TChatChannel::isClosedChanged, this,
                                               &TChatChannelController::chatChannelPropertyChanged));
    m_channelConnections.addConnection(connect(pChannel, &chat::TChatChannel::tutorialMarkerChanged, this, [this] {
        // The cached marker goes first, because the view answers dataChanged by asking for the
        // marker again.
        forgetTutorialMarker();
        if (!m_Entries.isEmpty())
            Q_EMIT dataChanged(index(0), index(m_Entries.size() - 1), {TUTORIAL_MARKER_ROLE});
    }));
    Q_EMIT chatChannelPropertyChanged();
    Q_EMIT chatChannelChanged();
}

void TChatChannelController::clearChatChannel()
{
    // A pending update was meant for the channel that is now leaving.
    m_rangeUpdate.stop();
    if (m_pChatChannel) {
        m_channelConnections.disconnectAll();
        m_pChatChannel.reset();
        Q_EMIT chatChannelPropertyChanged();
        Q_EMIT chatChannelChanged();
    }
    // Listeners to the two signals above still see the old rows. formattedRow allows for the
    // missing channel and leaves rows that were never formatted without text.
    removeAllEntries();
}

void TChatChannelController::setGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Without a session onChannelClicked ignores clicks.
    m_pGameSession = std::move(pGameSession);
}

const TChatChannelEntryRenderInfo* TChatChannelController::entry(int row) const
{
    // The pointer belongs to the model and is good only until its row is removed.
    return row >= 0 && row < m_Entries.size() ? &formattedRow(row) : nullptr;
}

TChatChannelEntryRenderInfo& TChatChannelController::formattedRow(int row) const
{
    // The row is not checked here; callers must pass one that exists.
    TChatChannelEntryRenderInfo& entry = *m_Entries[row];
    // A line the channel dropped before its row goes at the next range update has no text.
    if (!entry.formatted && m_pChatChannel && entry.entryId >= m_pChatChannel->getFirstEntryId()
        && entry.entryId < m_pChatChannel->getAfterLastEntryId()) {
        chat::TFormattedChatLine line;
        chat::formatChatLine(line, m_pChatChannel->getEntry(entry.entryId), m_showTimestamp, m_showTimestampSeconds,
                             m_showLevel);
        entry.text = std::move(line.html);
        entry.plainTextLength = static_cast<int>(line.textLength);
        // Set only after a real formatting, so a row whose line was not available is tried again
        // at the next question.
        entry.formatted = true;
    }
    return entry;
}

void TChatChannelController::fillEntry(TChatChannelEntryRenderInfo& entry, chat::TChatEntryID id) const
{
    // Formatted when first asked for: a flood brings far more lines than the view ever shows,
    // and a line never shown holds no text of its own.
    entry.formatted = false;
    entry.text.clear();
    entry.plainTextLength = 0;
    entry.selectionStart = 0;
    entry.selectionEnd = 0;
    entry.selectionAnchor = 0;
    // -1 marks the size as not yet measured; sizeHint looks for it.
    entry.cachedWidth = -1;
    entry.cachedHeight = -1;
    entry.entryId = id;
}

void TChatChannelController::onIdRangeChanged(chat::TChatEntryID FirstId, chat::TChatEntryID AfterLastId)
{
    if (!m_pChatChannel || FirstId >= AfterLastId) {
        removeAllEntries();
        return;
    }
    if (m_Entries.isEmpty()) {
        // For FirstId 5 and AfterLastId 8 this announces rows 0 to 2. Prepending in rising id
        // order then puts id 7 in row 0 and id 5 in row 2.
        beginInsertRows(QModelIndex(), 0, AfterLastId - FirstId - 1);
        for (chat::TChatEntryID id = FirstId; id < AfterLastId; ++id) {
            auto* pEntry = new TChatChannelEntryRenderInfo;
            fillEntry(*pEntry, id);
            m_Entries.prepend(pEntry);
        }
        endInsertRows();
        Q_EMIT scrollViewToEnd();
        return;
    }
    const chat::TChatEntryID newestId = m_Entries.first()->entryId;
    // A range that starts past the newest row (or ids that went backwards) shares no row with
    // the model: it is built anew rather than removing rows one by one past the end.
    if (FirstId > newestId || AfterLastId <= newestId || m_Entries.last()->entryId > FirstId) {
        // With ids 5 to 7 in the model, a FirstId of 8 or an AfterLastId of 7 ends up here. The
        // call below finds an empty list and takes the branch above, so it goes only one level
        // deep.
        removeAllEntries();
        onIdRangeChanged(FirstId, AfterLastId);
        return;
    }
    // With ids 5 to 7 in the model and a new range of 7 up to 10, this removes 5 and 6, and the
    // call below adds 8 and 9. The newest row stays, since its id is not below FirstId.
    while (!m_Entries.isEmpty() && m_Entries.last()->entryId < FirstId)
        removeOldestEntry();
    insertNewestEntries(newestId + 1, AfterLastId);
}

void TChatChannelController::onChannelRangeChanged(chat::TChatEntryID FirstId, chat::TChatEntryID AfterLastId)
{
    // An emptied channel is followed at once; new lines once the event loop has come round, so
    // that the many lines of one turn, a flood's, come in as one insertion: each insertion at the
    // top renumbers every row the view holds.
    if (FirstId >= AfterLastId) {
        m_rangeUpdate.stop();
        onIdRangeChanged(FirstId, AfterLastId);
        return;
    }
    // A running timer is left alone. The ids passed in need not be kept, because applyChannelRange
    // reads the range afresh when it fires.
    if (!m_rangeUpdate.isActive())
        m_rangeUpdate.start();
}

void TChatChannelController::applyChannelRange()
{
    if (m_pChatChannel)
        onIdRangeChanged(m_pChatChannel->getFirstEntryId(), m_pChatChannel->getAfterLastEntryId());
}

void TChatChannelController::removeOldestEntry()
{
    // The oldest line is in the last row, so no other row changes its number.
    const int last = m_Entries.size() - 1;
    beginRemoveRows(QModelIndex(), last, last);
    delete m_Entries.takeLast();
    endRemoveRows();
    // The selection keeps to the rows that are left.
    const int newLast = std::max(0, last - 1);
    // With three rows, last is 2 and newLast is 1, so a selection reaching up to row 2 now ends at
    // row 1. When the only row goes, all four fall to 0.
    m_selectionUpperRow = std::min(m_selectionUpperRow, newLast);
    m_selectionLowerRow = std::min(m_selectionLowerRow, newLast);
    m_selectionCursorRow = std::min(m_selectionCursorRow, newLast);
    m_selectionAnchorRow = std::min(m_selectionAnchorRow, newLast);
    if (m_autoScrollToEnd)
        Q_EMIT scrollViewToEnd();
}

void TChatChannelController::insertNewestEntries(chat::TChatEntryID firstId, chat::TChatEntryID afterLastId)
{
    // Nothing new when the range only lost old lines.
    if (firstId >= afterLastId)
        return;
    const int count = afterLastId - firstId;
    const bool hadRows = !m_Entries.isEmpty();
    beginInsertRows(QModelIndex(), 0, count - 1);
    for (chat::TChatEntryID id = firstId; id < afterLastId; ++id) {
        auto* pEntry = new TChatChannelEntryRenderInfo;
        fillEntry(*pEntry, id);
        m_Entries.prepend(pEntry);
    }
    endInsertRows();
    // The selected lines moved up by the new rows.
    if (hadRows) {
        // After two new lines, a line selected in row 0 is in row 2. Positions inside the line are
        // unaffected.
        m_selectionUpperRow += count;
        m_selectionLowerRow += count;
        m_selectionCursorRow += count;
        m_selectionAnchorRow += count;
    }
    if (m_autoScrollToEnd)
        Q_EMIT scrollViewToEnd();
}

void TChatChannelController::removeAllEntries()
{
    // Reset even when there are no rows, so a new channel never starts with the row numbers of the
    // last one.
    m_selectionUpperRow = 0;
    m_selectionLowerRow = 0;
    m_selectionCursorRow = 0;
    m_selectionAnchorRow = 0;
    m_selectionAnchorPosition = 0;
    m_selectionCursorPosition = 0;
    forgetTutorialMarker();
    if (m_Entries.isEmpty())
        return;
    beginRemoveRows(QModelIndex(), 0, m_Entries.size() - 1);
    qDeleteAll(m_Entries);
    m_Entries.clear();
    endRemoveRows();
    // Sent whatever m_autoScrollToEnd says, unlike the signals for single removals and insertions.
    Q_EMIT scrollViewToEnd();
}

QSize TChatChannelController::sizeHint(TChatChannelEntryRenderInfo& entry) const
{
    if (entry.cachedWidth == -1 && entry.cachedHeight == -1) {
        QTextDocument document;
        setUpChatRowDocument(document, entry.text, m_chatWidth, m_Font);
        const QSizeF size = document.size();
        // Adding 0.5 before the cut rounds to the nearest pixel: 13.4 becomes 13 and 13.5 becomes
        // 14.
        entry.cachedWidth = static_cast<int>(size.width() + 0.5);
        entry.cachedHeight = static_cast<int>(size.height() + 0.5);
    }
    return QSize(entry.cachedWidth, entry.cachedHeight);
}

void TChatChannelController::resetSizeHints()
{
    // Width and font enter into each measurement, so all of them go. The rows are measured again
    // only when the view asks.
    for (auto* pEntry : qAsConst(m_Entries)) {
        pEntry->cachedWidth = -1;
        pEntry->cachedHeight = -1;
    }
    if (!m_Entries.isEmpty())
        Q_EMIT dataChanged(index(0), index(m_Entries.size() - 1), {Qt::SizeHintRole});
}

void TChatChannelController::setChatWidth(int NewWidth)
{
    if (NewWidth == m_chatWidth)
        return;
    m_chatWidth = NewWidth;
    resetSizeHints();
}

void TChatChannelController::setChatFont(QFont NewFont)
{
    if (NewFont == m_Font)
        return;
    m_Font = NewFont;
    resetSizeHints();
}

void TChatChannelController::setAutoScrollToEnd(bool AutoScroll)
{
    // Affects only later insertions and removals; turning it on does not scroll by itself.
    m_autoScrollToEnd = AutoScroll;
}

void TChatChannelController::setSubscribeToServerLog(bool Subscribe)
{
    // Only a request: the state changes in the channel, whose serverLogSubscriptionChanged then
    // reaches the view as chatChannelPropertyChanged.
    if (m_pChatChannel)
        Q_EMIT requestSubscribeToServerLog(Subscribe, m_pChatChannel->getIdentifier());
}

void TChatChannelController::closeChannel()
{
    if (m_pChatChannel)
        Q_EMIT requestCloseChannel(m_pChatChannel->getIdentifier());
}

void TChatChannelController::onChatChannelControllerOptionsChanged()
{
    using config::EClientOption;
    // The options are used without a null check, which holds because the constructor calls and
    // connects this only when they exist.
    onEntryFormatChanged(m_pClientOptions->getBoolOption(EClientOption::ConsoleShowTimestamps),
                         m_pClientOptions->getBoolOption(EClientOption::ConsoleShowTimestampsSeconds),
                         m_pClientOptions->getBoolOption(EClientOption::ConsoleShowLevels));
}

void TChatChannelController::onEntryFormatChanged(bool ShowTimestamp, bool ShowTimestampSeconds, bool ShowLevel)
{
    if (ShowTimestamp == m_showTimestamp && ShowTimestampSeconds == m_showTimestampSeconds && ShowLevel == m_showLevel)
        return;
    m_showTimestamp = ShowTimestamp;
    m_showTimestampSeconds = ShowTimestampSeconds;
    m_showLevel = ShowLevel;
    if (m_Entries.isEmpty() || !m_pChatChannel)
        return;
    // Filling a row with its own id throws away its text and size, so the line is formatted with
    // the new flags when next asked for.
    for (auto* pEntry : qAsConst(m_Entries))
        fillEntry(*pEntry, pEntry->entryId);
    // A timestamp or level in front of the line moves the keyword, so the stored start index no
    // longer fits.
    forgetTutorialMarker();
    Q_EMIT dataChanged(index(0), index(m_Entries.size() - 1), {CHAT_TEXT_ROLE, Qt::SizeHintRole});
}

QVariant TChatChannelController::tutorialMarker(int row) const
{
    if (!m_pChatChannel)
        return {};
    const auto pMarker = m_pChatChannel->getTutorialMarker();
    const TChatChannelEntryRenderInfo& entry = formattedRow(row);
    // Only the row whose entry carries the channel's marker goes on; the others get an invalid
    // QVariant and leave the cache untouched.
    if (!pMarker || pMarker->entryId != entry.entryId)
        return {};
    TTutorialMarkerCache& cache = *m_pTutorialMarkerCache;
    if (!cache.computed || cache.entryId != entry.entryId) {
        // Deleted later and not at once, since the view may still be using the object in the
        // current turn.
        if (cache.pInfo)
            cache.pInfo->deleteLater();
        cache.pInfo.clear();
        cache.computed = true;
        cache.entryId = entry.entryId;
        // The marker's place is counted in displayed characters, not in HTML, so the row is laid
        // out and its first block searched for the link whose target is the keyword.
        QTextDocument document;
        setUpChatRowDocument(document, entry.text, m_chatWidth, m_Font);
        const QTextBlock block = document.firstBlock();
        for (const QTextLayout::FormatRange& range : block.textFormats()) {
            if (!range.format.anchorHref().isEmpty() && range.format.anchorHref() == pMarker->keyword) {
                // The view does not own the object: it stays the model's until it is replaced.
                cache.pInfo = new TChatTutorialMarkerRenderInfo(pMarker->markerId, range.start,
                                                                range.format.anchorHref().length(),
                                                                const_cast<TChatChannelController*>(this));
                break;
            }
        }
    }
    if (!cache.pInfo)
        return {};
    // Passed as a plain QObject pointer, the form in which QML reads its properties.
    return QVariant::fromValue(static_cast<QObject*>(cache.pInfo.data()));
}

void TChatChannelController::forgetTutorialMarker()
{
    TTutorialMarkerCache& cache = *m_pTutorialMarkerCache;
    if (cache.pInfo)
        cache.pInfo->deleteLater();
    // Back to computed false, so that the next question searches again.
    cache = TTutorialMarkerCache();
}

bool TChatChannelController::isValidRow(int row, const char* operation) const
{
    if (row >= 0 && row < m_Entries.size())
        return true;
    qWarning() << "The chat view asked for" << operation << "of row" << row << "of" << m_Entries.size()
               << "rows: nothing changes";
    return false;
}

void TChatChannelController::clearRowSelection(int row)
{
    // Neither checks the row nor tells the view; both are left to the caller.
    TChatChannelEntryRenderInfo& entry = *m_Entries[row];
    entry.selectionStart = 0;
    entry.selectionEnd = 0;
    entry.selectionAnchor = 0;
}

void TChatChannelController::applySelectionRules(int row)
{
    // Formatting comes first because plainTextLength is 0 until then. As an example, take the
    // anchor in row 5 at position 3 and the cursor in row 2 at position 4: row 5 is selected from
    // 3 to its end, rows 4 and 3 whole, and row 2 from 0 to 4. With anchor and cursor swapped the
    // same text is selected, and only the selectionAnchor values differ.
    TChatChannelEntryRenderInfo& entry = formattedRow(row);
    const int anchorRow = m_selectionAnchorRow;
    const int cursorRow = m_selectionCursorRow;
    const int length = entry.plainTextLength;
    if (row == anchorRow && row == cursorRow) {
        entry.selectionStart = std::min(m_selectionAnchorPosition, m_selectionCursorPosition);
        entry.selectionEnd = std::max(m_selectionAnchorPosition, m_selectionCursorPosition);
        entry.selectionAnchor = m_selectionAnchorPosition;
    } else if (row == anchorRow) {
        // Rows with lower indexes lie below: the selection runs on down to the cursor.
        const bool cursorBelow = cursorRow < anchorRow;
        entry.selectionStart = cursorBelow ? m_selectionAnchorPosition : 0;
        entry.selectionEnd = cursorBelow ? length : m_selectionAnchorPosition;
        entry.selectionAnchor = m_selectionAnchorPosition;
    } else if (row == cursorRow) {
        const bool anchorAbove = anchorRow > cursorRow;
        entry.selectionStart = anchorAbove ? 0 : m_selectionCursorPosition;
        entry.selectionEnd = anchorAbove ? m_selectionCursorPosition : length;
        entry.selectionAnchor = anchorAbove ? 0 : length;
    } else if (row > std::min(anchorRow, cursorRow) && row < std::max(anchorRow, cursorRow)) {
        entry.selectionStart = 0;
        entry.selectionEnd = length;
        entry.selectionAnchor = 0;
    } else {
        // Reached by rows the cursor has passed on its way back towards the anchor.
        clearRowSelection(row);
    }
}

void TChatChannelController::emitSelectionChanged(int firstRow, int lastRow)
{
    Q_EMIT dataChanged(index(firstRow), index(lastRow), {SELECTION_START_ROLE, SELECTION_END_ROLE});
}

void TChatChannelController::startNewSelection(int EntryIndex, int CursorPosition)
{
    if (m_Entries.isEmpty() || !isValidRow(EntryIndex, "a new selection"))
        return;
    // The clamp keeps the loop from running past the rows that exist.
    const int lower = std::min(m_selectionLowerRow, int(m_Entries.size()) - 1);
    const int upper = std::min(m_selectionUpperRow, int(m_Entries.size()) - 1);
    for (int row = lower; row <= upper; ++row)
        clearRowSelection(row);
    emitSelectionChanged(lower, upper);
    TChatChannelEntryRenderInfo& entry = formattedRow(EntryIndex);
    // The clamp turns -1 into 0 and a position past the end into the line's length. It needs the
    // row formatted, or every position would become 0.
    const int position = std::clamp(CursorPosition, 0, entry.plainTextLength);
    entry.selectionStart = position;
    entry.selectionEnd = position;
    entry.selectionAnchor = position;
    // Anchor and cursor start on the same spot, an empty selection that updateSelection then
    // stretches from the anchor.
    m_selectionAnchorRow = EntryIndex;
    m_selectionAnchorPosition = position;
    m_selectionCursorPosition = position;
    m_selectionUpperRow = EntryIndex;
    m_selectionLowerRow = EntryIndex;
    m_selectionCursorRow = EntryIndex;
}

void TChatChannelController::updateSelection(int EntryIndex, int CursorPosition)
{
    if (!isValidRow(EntryIndex, "a selection update"))
        return;
    // Read before it is overwritten, because the rows between the old and the new cursor are the
    // only ones whose selection can change.
    const int previousCursorRow = std::min(m_selectionCursorRow, int(m_Entries.size()) - 1);
    m_selectionCursorRow = EntryIndex;
    m_selectionCursorPosition = std::clamp(CursorPosition, 0, formattedRow(EntryIndex).plainTextLength);
    m_selectionLowerRow = std::min(m_selectionAnchorRow, EntryIndex);
    m_selectionUpperRow = std::max(m_selectionAnchorRow, EntryIndex);
    const int first = std::min(previousCursorRow, EntryIndex);
    const int last = std::max(previousCursorRow, EntryIndex);
    // With the anchor in row 5 and the cursor going from row 2 to row 4, rows 2 to 4 are worked
    // out again: 2 and 3 are cleared and 4 becomes the cursor's row. If the cursor crosses the
    // anchor, the anchor's row lies in between and is covered too.
    for (int row = first; row <= last; ++row)
        applySelectionRules(row);
    emitSelectionChanged(first, last);
}

void TChatChannelController::selectAll()
{
    if (!m_pChatChannel || m_pChatChannel->getEntryCount() == 0 || m_Entries.isEmpty())
        return;
    // Runs from the start of the oldest line, in the last row, to the end of the newest in row 0,
    // which is top to bottom on the screen.
    startNewSelection(m_Entries.size() - 1, 0);
    updateSelection(0, formattedRow(0).plainTextLength);
}

void TChatChannelController::selectTextPassage(int EntryIndex, int PassageStart, int PassageEnd)
{
    if (!isValidRow(EntryIndex, "a passage"))
        return;
    // The start becomes the anchor and the end the cursor. Both calls clamp to the line's length,
    // so a passage that is too long ends with the line.
    startNewSelection(EntryIndex, PassageStart);
    updateSelection(EntryIndex, PassageEnd);
}

bool TChatChannelController::hasSelection() const
{
    if (m_Entries.isEmpty())
        return false;
    // A selection over several rows counts even if it covers no character, since its text still
    // contains a line break.
    if (m_selectionLowerRow != m_selectionUpperRow)
        return true;
    const TChatChannelEntryRenderInfo* pLower = entry(m_selectionLowerRow);
    return pLower != nullptr && pLower->selectionStart != pLower->selectionEnd;
}

QString TChatChannelController::selectedText() const
{
    QStringList pieces;
    const int upper = std::min(m_selectionUpperRow, int(m_Entries.size()) - 1);
    // From the highest row down, so that the pieces come out oldest first, as they are read.
    for (int row = upper; row >= m_selectionLowerRow && row >= 0; --row) {
        const TChatChannelEntryRenderInfo& entry = formattedRow(row);
        // Selection positions count plain characters, so the HTML has to be converted before the
        // piece is cut out.
        pieces << chat::THtmlFormattingHelper::toPlainText(entry.text)
                      .mid(entry.selectionStart, entry.selectionEnd - entry.selectionStart);
    }
    return pieces.join(QLatin1Char('\n'));
}

void TChatChannelController::copySelection()
{
    // The clipboard is not touched here; the text travels inside the action to whoever handles it.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCopyTextToClipboard>(
        chatactions::COPY_TEXT_TO_CLIPBOARD, selectedText()));
}

QString TChatChannelController::allLinesAsPlainText() const
{
    QString text;
    // Formats each line that was never shown, so the cost grows with the whole channel. Each line
    // ends in a line break, the last one included.
    for (int row = m_Entries.size() - 1; row >= 0; --row) {
        text += chat::THtmlFormattingHelper::toPlainText(formattedRow(row).text);
        text += QLatin1Char('\n');
    }
    return text;
}

void TChatChannelController::onChannelClicked(int EntryId, int MouseButtonRaw, int KeyboardModifiersRaw)
{
    // EntryId is a row number here, not the id of a chat entry; that id is looked up from the row
    // below.
    if (!m_pGameSession || !m_pChatChannel || !m_pMouseInputMapper || !isValidRow(EntryId, "a click"))
        return;
    const auto pProvider = m_pGameSession->getChatGameActionProvider();
    if (!pProvider)
        return;
    const TChatChannelEntryRenderInfo& row = formattedRow(EntryId);
    const chat::TChatEntry chatEntry = m_pChatChannel->getEntry(row.entryId);
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    // An empty name stands in when the player creature no longer exists.
    const QString playerName = pPlayer ? pPlayer->getName() : QString();
    const auto channelId = chat::channelIdOf(*m_pChatChannel->getIdentifier());
    // Needs a channel that has a channel id at all; channels without one never offer it.
    const bool offerThanks = channelId && *channelId == THANKS_CHANNEL_ID;
    const auto candidates = pProvider->getChatEntryGameActions(row.text, chatEntry, selectedText(), playerName,
                                                               offerThanks, m_isSecondaryView ? 1 : 0);
    // The lambda is the way out for a chosen action: it is published as a signal and not carried
    // out here.
    runChatClickAction(
        *m_pMouseInputMapper, chatactions::CHAT_LINE_MOUSE_AREA, MouseButtonRaw, KeyboardModifiersRaw, candidates,
        arrangedMenuEntries(LINE_CONTEXT_MENU_TYPES),
        [this](std::shared_ptr<gameactions::IGameAction> pAction) { Q_EMIT publishGameAction(std::move(pAction)); });
}

}  // namespace marok::gamewindow
