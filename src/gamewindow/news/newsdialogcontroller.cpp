/*
 * Runs the news dialog on top of the news storage: it picks a category, shows one page of its
 * entries and asks the web service for entries the storage lacks. Answers are merged into the
 * storage first and then refresh the category, page and entry list here. Opening can be tied to a
 * news type; if no such entry is stored yet, the wish waits for a later answer. Two values hold
 * back the automatic choice of category: the ID of an automatically opened entry and the flag for
 * a choice the player made.
 */
#include "gamewindow/news/newsdialogcontroller.h"

#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "gameactions/messageactions.h"
#include "gameactions/websiteactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/framework/routedcontroller.h"
#include "gamewindow/news/newshtml.h"
#include "news/newsprotocolmessagehandler.h"
#include "news/newsrequestuploader.h"
#include "news/newsstorage.h"
#include "news/qmlnewscategory.h"
#include "shared/network/jsondocumenthttppostsender.h"

#include <QColor>
#include <QtDebug>

#include <algorithm>

namespace marok::gamewindow {

namespace {

// The dialog's order of the categories.
const news::ENewsCategory CATEGORY_ORDER[] = {news::GAME_CONTENTS, news::CLIENT_FEATURES, news::USEFUL_INFO,
                                              news::MAJOR_UPDATES, news::SUPPORT};

const QColor STATUS_LINE_COLOUR(240, 240, 240);

}  // namespace

const QUrl TNewsDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/NewsDialog.qml"));

TNewsDialogController::TNewsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, const QUrl& clientWebService,
                                             std::shared_ptr<news::TNewsStorage> pNewsStorage,
                                             std::shared_ptr<::shared::IClockService> pClock,
                                             std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pNewsStorage(std::move(pNewsStorage))
    , m_pRequestUploader(std::make_unique<news::TNewsRequestUploader>(
          std::make_unique<::shared::TJsonDocumentHttpPostSender>(), clientWebService, std::move(pFileSystemHelper),
          std::move(pClock), m_pNewsStorage))
    , m_pViewsUploader(std::make_unique<news::TNewsViewsUploader>(
          std::make_unique<::shared::TJsonDocumentHttpPostSender>(), clientWebService))
{
    // Category indexes are positions in this list, not category numbers; index 0, to which
    // closeDialog returns, is GAME_CONTENTS.
    for (const news::ENewsCategory category : CATEGORY_ORDER)
        m_categoryList.append(new news::TQmlNewsCategory(category, this));
    m_refreshTimer.setSingleShot(true);
    m_refreshTimer.setInterval(REFRESH_DELAY_MILLISECONDS);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TNewsDialogController::sendRefreshQuery);
    if (m_pNewsStorage) {
        connect(m_pNewsStorage.get(), &news::TNewsStorage::contentsChanged, this,
                &TNewsDialogController::onNewsStorageContentsChanged);
        // Connected before this controller's own slot for the same signal: Qt calls directly
        // connected slots in the order of connection, so onReceivedNewsEntries finds the new
        // entries already merged. Swapping the two would make it work on the old contents.
        connect(m_pRequestUploader.get(), &news::TNewsRequestUploader::receivedNewsEntries, m_pNewsStorage.get(),
                &news::TNewsStorage::mergeServerNewsData);
    }
    connect(m_pRequestUploader.get(), &news::TNewsRequestUploader::newsQueryFailed, this,
            &TNewsDialogController::onNewsQueryFailed);
    connect(m_pRequestUploader.get(), &news::TNewsRequestUploader::receivedNewsEntries, this,
            &TNewsDialogController::onReceivedNewsEntries);
    if (m_autoOpenNewsEntryId == 0 && !m_categorySelectedActively)
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    rebuildEntryList();
}

TNewsDialogController::~TNewsDialogController()
{
    m_sessionConnections.disconnectAll();
}

void TNewsDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The dialog closes and the old connections go before the session changes, so that nothing
    // read afterwards is reported to the previous session.
    closeDialog();
    m_sessionConnections.disconnectAll();
    m_pGameSession = pGameSession;
    m_pNewsProtocolMessageHandler = m_pGameSession ? m_pGameSession->getNewsProtocolMessageHandler() : nullptr;
    if (!m_pNewsProtocolMessageHandler)
        return;
    m_pNewsProtocolMessageHandler->setNewsStorage(m_pNewsStorage);
    m_sessionConnections.addConnection(connect(this, &TNewsDialogController::markGameNewsAsRead,
                                               m_pNewsProtocolMessageHandler.get(),
                                               &news::TNewsProtocolMessageHandler::markGameNewsAsRead));
    // Starting a running timer restarts it, so several sessions in quick succession cause one
    // query, not one each. Without a session or its news handler no query is scheduled here.
    m_refreshTimer.start();
}

void TNewsDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TNewsDialogController::setCategoryList(const QList<QObject*>& categories)
{
    if (categories == m_categoryList)
        return;
    m_categoryList = categories;
    Q_EMIT categoryListChanged();
}

void TNewsDialogController::setEntryList(const QList<QObject*>& entries)
{
    if (entries == m_entryList)
        return;
    m_entryList = entries;
    Q_EMIT entryListChanged();
}

news::ENewsCategory TNewsDialogController::selectedCategory() const
{
    // The list is writable from QML: whatever it holds, a category is always selected.
    const auto* pCategory = qobject_cast<news::TQmlNewsCategory*>(m_categoryList.value(m_selectedCategoryIndex));
    return pCategory != nullptr ? pCategory->getCategory() : news::GAME_CONTENTS;
}

TNewsDialogController::EDialogTab TNewsDialogController::dialogTab() const
{
    // Tabs are numbered one above the categories: category number 0 is tab 1. requestTabSwitch
    // goes the other way and must be kept in step.
    return static_cast<EDialogTab>(int(selectedCategory()) + 1);
}

void TNewsDialogController::setQueriedEntriesBegin(uint begin)
{
    if (begin == m_queriedEntriesBegin)
        return;
    m_queriedEntriesBegin = begin;
    // Sent although the list is still the old page's; every caller rebuilds the list right
    // afterwards, which sends the signal again.
    Q_EMIT entryListChanged();
}

uint TNewsDialogController::maxEntryCount() const
{
    // A negative count from the storage becomes 0 instead of wrapping to a huge unsigned number.
    return m_pNewsStorage ? uint(std::max(m_pNewsStorage->getCategoryCount(selectedCategory()), 0)) : 0;
}

uint TNewsDialogController::queriedEntriesEnd() const
{
    // One past the last entry of the page, summed in 64 bits so that it cannot overflow. With
    // pages of 10, say, and 23 entries, a page beginning at 20 ends at 23. If the category has
    // shrunk, the end can lie before the beginning, which callers must check before subtracting.
    return uint(std::min<quint64>(quint64(m_queriedEntriesBegin) + ENTRIES_PER_PAGE, maxEntryCount()));
}

int TNewsDialogController::indexOfCategory(news::ENewsCategory category) const
{
    for (int index = 0; index < m_categoryList.size(); ++index) {
        const auto* pCategory = qobject_cast<news::TQmlNewsCategory*>(m_categoryList[index]);
        if (pCategory != nullptr && pCategory->getCategory() == category)
            return index;
    }
    // Possible even for a known category, as QML can replace the list; callers have to handle -1.
    return -1;
}

news::TNewsQuery TNewsDialogController::query(uint offset, uint count) const
{
    news::TNewsQuery newsQuery;
    newsQuery.offset = offset;
    newsQuery.count = count;
    if (m_pNewsStorage) {
        newsQuery.isReturner = m_pNewsStorage->isReturner();
        newsQuery.showRewardNews = m_pNewsStorage->showRewardNews();
    }
    return newsQuery;
}

void TNewsDialogController::sendRefreshQuery()
{
    // Asks for no particular page; the entries of the visible page are requested by
    // requestMissingEntries.
    m_pRequestUploader->requestNews(query(0, 0));
}

void TNewsDialogController::requestMissingEntries()
{
    if (!m_pNewsStorage)
        return;
    const uint begin = m_queriedEntriesBegin;
    const uint end = queriedEntriesEnd();
    // An empty category, or a page past its end, needs no query; it also keeps the unsigned
    // subtraction below from wrapping.
    if (end <= begin)
        return;
    const uint count = end - begin;
    // One missing entry is enough to ask for the whole page again: with 7 of 10 entries stored,
    // the query still covers all 10 from the page's beginning.
    if (uint(m_pNewsStorage->getEntries(selectedCategory(), begin, count).size()) < count)
        m_pRequestUploader->requestNews(query(begin, count));
}

void TNewsDialogController::rebuildEntryList()
{
    std::vector<std::shared_ptr<news::TNewsEntry>> entries;
    const uint begin = m_queriedEntriesBegin;
    const uint end = queriedEntriesEnd();
    if (m_pNewsStorage && end > begin) {
        for (const auto& pEntry : m_pNewsStorage->getEntries(selectedCategory(), begin, end - begin))
            entries.push_back(pEntry);
    }
    // Newest first; entries displayed from the same moment are ordered by ascending ID, so that
    // their order does not change from one rebuild to the next.
    std::sort(entries.begin(), entries.end(), [](const auto& pLeft, const auto& pRight) {
        if (pLeft->getDisplayFrom() != pRight->getDisplayFrom())
            return pLeft->getDisplayFrom() > pRight->getDisplayFrom();
        return pLeft->getId() < pRight->getId();
    });
    // The view gets raw pointers, while m_shownEntries shares ownership of the same entries. They
    // therefore stay valid while shown, even if the storage lets go of them.
    QList<QObject*> shown;
    for (const auto& pEntry : entries)
        shown.append(pEntry.get());
    // The old entries live on until the view has the new list.
    const auto previous = std::exchange(m_shownEntries, std::move(entries));
    // Set directly and not through setEntryList, which stays silent for an equal list: here the
    // signal goes out even when the same entries remain.
    m_entryList = shown;
    Q_EMIT entryListChanged();
}

void TNewsDialogController::selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged()
{
    // With nothing stored yet the selection stays as it is; onNewsStorageContentsChanged tries
    // again when the storage changes.
    if (!m_pNewsStorage || m_pNewsStorage->getEntryCount() == 0)
        return;
    const int index = indexOfCategory(m_pNewsStorage->getInitialCategory());
    // Returning for an unchanged index keeps selectedCategoryChanged from being sent on every
    // change of the storage.
    if (index < 0 || index == m_selectedCategoryIndex)
        return;
    m_selectedCategoryIndex = index;
    Q_EMIT selectedCategoryChanged();
}

void TNewsDialogController::onNewsStorageContentsChanged()
{
    // New contents must not pull the player away from an automatically opened entry or from a
    // category or page chosen by hand.
    if (m_autoOpenNewsEntryId == 0 && !m_categorySelectedActively)
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    rebuildEntryList();
}

// Looks for an entry of the pending type and prepares the dialog for it, without showing it. False
// means that no such entry is stored and the pending type is kept for the next answer; true means
// that the caller should show the dialog. Callers make sure that a type is pending.
bool TNewsDialogController::tryAutoOpen()
{
    if (!m_pNewsStorage)
        return false;
    news::TNewsEntry* pEntry = m_pNewsStorage->findEntryOfType(static_cast<news::ENewsType>(m_pendingNewsType));
    if (pEntry == nullptr)
        return false;
    // Used up as soon as an entry is found, so that later answers do not open the dialog again.
    m_pendingNewsType = 0;
    const int index = indexOfCategory(pEntry->getCategory());
    // The dialog still opens, just not on this entry, as its category is not in the list.
    if (index < 0)
        return true;
    if (index != m_selectedCategoryIndex) {
        m_selectedCategoryIndex = index;
        Q_EMIT selectedCategoryChanged();
    }
    // Set before the dialog shows: showDialog then leaves the category alone, and openedNewsEntry
    // knows that this entry has already been reported as read.
    m_autoOpenNewsEntryId = pEntry->getId();
    pEntry->setRead(true);
    // The second argument tells the two ways of opening apart: false here, true when
    // openedNewsEntry reports an entry.
    Q_EMIT markGameNewsAsRead(pEntry->getId(), false);
    return true;
}

void TNewsDialogController::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case gameactions::TGameActionOpenNewsDialog::TYPE_ID:
        handleOpenNewsDialogGameAction(std::static_pointer_cast<gameactions::TGameActionOpenNewsDialog>(pGameAction));
        break;
    case gameactions::TGameActionOpenNewsDialogWithCategory::TYPE_ID: {
        // The action names a tab of the dialog, not a category number.
        const auto pOpen = std::static_pointer_cast<gameactions::TGameActionOpenNewsDialogWithCategory>(pGameAction);
        // Shown first, as showDialog clears the flag for an active choice and may select a
        // category itself. In the reverse order it could override the requested tab.
        showDialog();
        // Limited before the cast: every number above Support becomes Support + 1, which
        // requestTabSwitch treats as unknown and answers with GAME_CONTENTS.
        requestTabSwitch(static_cast<EDialogTab>(std::min<quint32>(pOpen->getCategory(), Support + 1)));
        break;
    }
    case gameactions::TGameActionRefreshCompendiumNews::TYPE_ID:
        sendRefreshQuery();
        break;
    default:
        break;
    }
}

void TNewsDialogController::handleOpenNewsDialogGameAction(
    std::shared_ptr<gameactions::TGameActionOpenNewsDialog> pGameAction)
{
    if (!pGameAction)
        return;
    // Only the news types the storage knows; anything else opens the dialog on its own choice.
    const quint32 type = pGameAction->getCategory();
    // A new request replaces one still waiting, and an unknown type cancels it.
    m_pendingNewsType = type <= news::RETURNER ? int(type) : 0;
    if (type > news::RETURNER)
        qWarning() << "News dialog: unknown news type" << type << "opens the dialog on its own choice";
    // A known type without a stored entry opens nothing yet: m_pendingNewsType stays set, and
    // onReceivedNewsEntries opens the dialog once an answer has brought the entry.
    if (m_pendingNewsType == 0 || tryAutoOpen())
        showDialog();
}

void TNewsDialogController::showDialog()
{
    sendRefreshQuery();
    // A choice from an earlier opening no longer counts, so the storage's initial category can be
    // selected again.
    m_categorySelectedActively = false;
    if (m_autoOpenNewsEntryId == 0)
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    requestMissingEntries();
    rebuildEntryList();
    // For an open dialog the call only refreshes the contents; a second item is never created.
    if (dialogItem() != nullptr)
        return;
    createDialogItem();
    TDialogControllerBase::showDialog();
    if (const auto pCursor = mouseCursorControllerInstance)
        pCursor->setPointingHand(false);
}

void TNewsDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    // The next opening starts on the first page of the first category, and without the entry ID
    // the automatic choice of category is free again.
    m_queriedEntriesBegin = 0;
    m_selectedCategoryIndex = 0;
    m_autoOpenNewsEntryId = 0;
}

void TNewsDialogController::onNewsQueryFailed(QString ErrorMessage)
{
    qWarning().noquote() << "News query failed:" << ErrorMessage;
    setQueryError(qtTrId("news_error_text"));
    // The status line is the map's: it tells of a query the player made with the dialog open,
    // never of one the start screen made in the background.
    if (dialogItem() != nullptr)
        Q_EMIT publishGameAction(
            std::make_shared<gameactions::TGameActionSetStatusLine>(qtTrId("news_error_text"), STATUS_LINE_COLOUR));
}

void TNewsDialogController::setQueryError(const QString& error)
{
    if (error == m_queryError)
        return;
    m_queryError = error;
    Q_EMIT queryErrorChanged();
}

void TNewsDialogController::onReceivedNewsEntries(std::shared_ptr<news::TNewsData> pNewsData)
{
    if (!pNewsData)
        return;
    // Any answer with data clears the error left by an earlier failure.
    setQueryError(QString());
    // The signal sent below belongs to the session's news handler, to which the news button is
    // connected too. Passing true marks it as a mere notification, so the button lights up without
    // requesting the dialog. With the dialog open, the player sees the news anyway.
    const bool anyUnread = std::any_of(pNewsData->entries.begin(), pNewsData->entries.end(),
                                       [](const auto& pEntry) { return !pEntry->isRead(); });
    // Lights the news button without opening anything.
    if (anyUnread && dialogItem() == nullptr && m_pNewsProtocolMessageHandler)
        Q_EMIT m_pNewsProtocolMessageHandler->showGameNewsMessage(news::REGULAR, true);
    // showDialog sends another query, but its answer cannot lead back here, as tryAutoOpen has
    // cleared the pending type by then.
    if (m_pendingNewsType != 0 && tryAutoOpen())
        showDialog();
    requestMissingEntries();
    if (m_autoOpenNewsEntryId == 0 && !m_categorySelectedActively)
        selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();
    rebuildEntryList();
}

void TNewsDialogController::selectMainCategory(int CategoryIndex)
{
    if (!m_pNewsStorage || CategoryIndex == m_selectedCategoryIndex)
        return;
    // Also catches the -1 that requestTabSwitch passes on for a category not in the list.
    if (CategoryIndex < 0 || CategoryIndex >= m_categoryList.size()) {
        qWarning() << "News dialog: no category at index" << CategoryIndex;
        return;
    }
    // The index comes first, as the entry count, the page's end and the query all depend on the
    // selected category. The page goes back to the start because the old offset may lie past the
    // end of the new category.
    m_selectedCategoryIndex = CategoryIndex;
    m_categorySelectedActively = true;
    setQueriedEntriesBegin(0);
    Q_EMIT selectedCategoryChanged();
    requestMissingEntries();
    rebuildEntryList();
}

void TNewsDialogController::requestTabSwitch(EDialogTab NewTab)
{
    news::ENewsCategory category = news::GAME_CONTENTS;
    switch (NewTab) {
    case ClientFeatures:
        category = news::CLIENT_FEATURES;
        break;
    case UsefulInfo:
        category = news::USEFUL_INFO;
        break;
    case MajorUpdates:
        category = news::MAJOR_UPDATES;
        break;
    case Support:
        category = news::SUPPORT;
        break;
    // Covers the tab of GAME_CONTENTS as well as unknown values.
    default:
        break;
    }
    selectMainCategory(indexOfCategory(category));
}

void TNewsDialogController::showNewsWithLowerIndex()
{
    m_categorySelectedActively = true;
    // Guards the unsigned subtraction: with pages of 10, a beginning of 10 goes back to 0, while
    // anything below 10 stays where it is.
    if (m_queriedEntriesBegin > ENTRIES_PER_PAGE - 1)
        setQueriedEntriesBegin(m_queriedEntriesBegin - ENTRIES_PER_PAGE);
    requestMissingEntries();
    rebuildEntryList();
}

void TNewsDialogController::showNewsWithHigherIndex()
{
    m_categorySelectedActively = true;
    // Moves on only if entries remain behind this page. With 23 entries and pages of 10, the
    // beginning goes from 0 to 10 to 20 and then stays, as that page already ends at 23.
    if (queriedEntriesEnd() < maxEntryCount())
        setQueriedEntriesBegin(m_queriedEntriesBegin + ENTRIES_PER_PAGE);
    requestMissingEntries();
    rebuildEntryList();
}

void TNewsDialogController::openedNewsEntry(uint ID)
{
    if (!m_pNewsStorage)
        return;
    const auto found = std::find_if(m_shownEntries.begin(), m_shownEntries.end(),
                                    [ID](const auto& pEntry) { return pEntry->getId() == ID; });
    // The shown object is preferred, so that the read mark lands on the very entry the view
    // displays; the storage is asked only for an ID outside the current page.
    std::shared_ptr<news::TNewsEntry> pEntry = found != m_shownEntries.end() ? *found : m_pNewsStorage->findEntry(ID);
    if (!pEntry) {
        qWarning() << "News dialog: no news entry" << ID;
        return;
    }
    pEntry->setRead(true);
    // An automatically opened entry was reported by tryAutoOpen and is not reported twice; its
    // view is still uploaded.
    if (ID != m_autoOpenNewsEntryId)
        Q_EMIT markGameNewsAsRead(ID, true);
    m_pViewsUploader->uploadNewsViewed(ID);
}

// Closing by the player counts as having seen everything: all stored entries are marked read, on
// every page and in every category. closeDialog alone, as used on a change of session, leaves the
// marks untouched.
void TNewsDialogController::requestClose()
{
    if (m_pNewsStorage) {
        news::TNewsEntryID largest = 0;
        for (const auto& pEntry : m_pNewsStorage->getAllEntries()) {
            pEntry->setRead(true);
            largest = std::max(largest, pEntry->getId());
        }
        // The highest ID stands for all entries just marked; an empty storage passes 0.
        m_pNewsStorage->raiseIdOfNewestReadEntry(largest);
    }
    closeDialog();
}

void TNewsDialogController::linkClicked(const QString& Url)
{
    // The news come from outside: only web pages go to the desktop's browser.
    const QUrl url(Url, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Each test catches something different: strict parsing refuses malformed text instead of
    // repairing it, the scheme test stops addresses such as file: or mailto:, and the host test
    // stops an http address that names no server.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty()) {
        // Cut to 200 characters, so that a very long link cannot flood the log.
        qWarning().noquote() << "News dialog: refused to open a link that is no web address:" << Url.left(200);
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenUrl>(url.toString(QUrl::FullyEncoded)));
}

void TNewsDialogController::linkHoverChanged(bool IsOverLink)
{
    // The local copy keeps the cursor controller alive during the call and skips it when none has
    // been made.
    if (const auto pCursor = mouseCursorControllerInstance)
        pCursor->setPointingHand(IsOverLink);
}

QString TNewsDialogController::displayText(const QString& newsHtml) const
{
    return newsHtmlWithoutRemoteImages(newsHtml);
}

std::unique_ptr<TNewsDialogPart> createNewsDialogPart(
    const TFeaturePartContext& context, const QUrl& clientWebService, std::shared_ptr<news::TNewsStorage> pNewsStorage,
    std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper)
{
    auto pPart = std::make_unique<TNewsDialogPart>(std::make_unique<TNewsDialogController>(
        context.pEngine, context.pDialogPlaceholder, clientWebService, std::move(pNewsStorage), std::move(pClock),
        std::move(pFileSystemHelper)));
    // Connected only when the part owns the finished controller, so the reference handed over
    // stays valid for as long as the part lives.
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
