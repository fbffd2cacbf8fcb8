// The news button and the news dialog with its real view: the server's announcement over a live
// session, read marks to the game server and views and queries to a loopback web service, pages
// and tabs over a filled storage, and the links and images the view may not follow.
#include "livedialogfixture.h"

#include "gameactions/dialogactions.h"
#include "gameactions/messageactions.h"
#include "gameactions/websiteactions.h"
#include "gamewindow/news/newsbuttoncontroller.h"
#include "gamewindow/news/newsdialogcontroller.h"
#include "gamewindow/news/newshtml.h"
#include "main/casenames.h"
#include "main/fakehttpserver.h"
#include "news/newsentry.h"
#include "news/newsrequestuploader.h"
#include "news/newsstorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace newsdialog_test {

using marok::gameactions::IGameAction;
using marok::gamewindow::TNewsButtonController;
using marok::gamewindow::TNewsDialogController;
using marok::news::TNewsData;
using marok::news::TNewsEntry;
using marok::test::waitLimitMilliseconds;

// A fixed time in UTC, so that steps of whole days from it are exact whatever the machine's zone.
const QDateTime FIRST_DAY(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// The values the tests vary. The headline, the text and the counts are derived from them in
// newsData().
struct TEntry
{
    quint32 id;
    int index;
    marok::news::ENewsCategory category;
    marok::news::ENewsType type;
    QDateTime displayFrom;
};

// Builds one batch as the web service would deliver it. The texts come from the id, so entry 42 is
// expected as "Headline 42".
std::shared_ptr<TNewsData> newsData(const std::vector<TEntry>& entries)
{
    auto pData = std::make_shared<TNewsData>();
    pData->maxEditDate = 1;
    for (const TEntry& entry : entries) {
        // The counts are taken from the entries themselves, so the two cannot disagree.
        ++pData->categoryCounts[entry.category];
        // The body holds the mark %1 twice, and arg() puts the id in both places, in the text and
        // in the link.
        pData->entries.push_back(std::make_shared<TNewsEntry>(
            entry.id, entry.index, entry.category, entry.type, QStringLiteral("Headline %1").arg(entry.id),
            QStringLiteral("<p>Entry %1 with <a href=\"https://news.example/%1\">a link</a>.</p>").arg(entry.id),
            entry.displayFrom, 0, false));
    }
    return pData;
}

// The web service's news-viewed records for an entry.
int viewRecords(const marok::test::TFakeHttpServer& web, quint32 id)
{
    int count = 0;
    for (const auto& request : web.requests()) {
        // A body that is not JSON parses to an empty object. Its missing values match neither test
        // below, so other requests simply add nothing.
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // The condition adds 1 or 0. Both the type and the id must fit, so views of other entries
        // are not counted.
        count += body.value("type") == QLatin1String("newsviewed") && body.value("viewedid").toInt() == int(id);
    }
    return count;
}

// The button and the dialog are wired as in the client, the web service is a local server, and the
// actions the dialog publishes are collected for the tests to look at. The storage is shared with
// the tests, which fill it directly.
class NewsDialogTest : public marok::gamewindow::test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        LiveDialogTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        // The server has to listen before the dialog is given its address below.
        ASSERT_TRUE(m_web.listen());
        // Every query fails: the storage keeps what the test put there.
        marok::test::TFakeHttpResponse failure;
        // With this answer a test that needs news to arrive must deliver them itself, by the
        // storage or by the uploader's signal.
        failure.status = 500;
        failure.body = "down";
        m_web.setDefaultResponse(failure);
        m_pDialogPlaceholder->setSize(QSizeF(800, 600));
        showWindow(QSize(800, 600));
        m_pStorage = std::make_shared<marok::news::TNewsStorage>(nullptr);
        m_pDialog = std::make_unique<TNewsDialogController>(&engine(), m_pDialogPlaceholder, m_web.url("/services"),
                                                            m_pStorage, m_services.pClock);
        // Actions are kept in the order of publishing, so front() is the earliest of a type.
        QObject::connect(m_pDialog.get(), &TNewsDialogController::publishGameAction,
                         [this](std::shared_ptr<IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
        // The client's router: the button's actions reach the dialog.
        QObject::connect(&m_button, &TNewsButtonController::publishGameAction, m_pDialog.get(),
                         &TNewsDialogController::handleGameAction);
    }

    void TearDown() override
    {
        // The session stops while the dialog still exists, as the hooks a test gives to the
        // session use the dialog.
        stopLiveSession();
        // The dialog was given the base's engine and placeholder, so it goes before the base tears
        // down.
        m_pDialog.reset();
        LiveDialogTest::TearDown();
    }

    // The item is asked for anew on each call, since closing the dialog takes it away and opening
    // makes one again.
    QQuickItem* dialogItem(const QString& name) const { return findItem(m_pDialog->dialogItem(), name); }

    // Gives the ids of the page now shown, from top to bottom, not those of the whole category.
    // The cast is unchecked and relies on the list holding news entries.
    QList<quint32> shownIds() const
    {
        QList<quint32> ids;
        for (QObject* pEntry : m_pDialog->entryList())
            ids << static_cast<TNewsEntry*>(pEntry)->getId();
        return ids;
    }

    // The pointers returned are borrowed from m_published and last as long as it keeps the
    // actions.
    template <typename TAction>
    std::vector<const TAction*> publishedOf() const
    {
        std::vector<const TAction*> actions;
        for (const auto& pAction : m_published) {
            if (const auto* pTyped = dynamic_cast<const TAction*>(pAction.get()))
                actions.push_back(pTyped);
        }
        return actions;
    }

    // The range is half open: (0, 10) is a page of ten and (20, 23) one of three.
    std::pair<uint, uint> page() const { return {m_pDialog->queriedEntriesBegin(), m_pDialog->queriedEntriesEnd()}; }

    // Declared before the dialog, so the server outlives it.
    marok::test::TFakeHttpServer m_web;
    std::shared_ptr<marok::news::TNewsStorage> m_pStorage;
    std::unique_ptr<TNewsDialogController> m_pDialog;
    TNewsButtonController m_button;
    std::vector<std::shared_ptr<IGameAction>> m_published;
};

TEST_F(NewsDialogTest, AnAnnouncementOpensItsEntryAndAnEntryOpenedByHandIsMarkedAndViewed)
{
    // A game-contents entry 17 and a tutorial entry 42 of the useful info.
    m_pStorage->mergeServerNewsData(newsData({{17, 0, marok::news::GAME_CONTENTS, marok::news::REGULAR, FIRST_DAY},
                                              {42, 0, marok::news::USEFUL_INFO, marok::news::TUTORIAL, FIRST_DAY}}));
    // The server announces the tutorial news, to be opened.
    startLiveSession(
        {},
        [this] {
            // The session and the dialog get the same storage, so the announcement is matched with
            // the entries merged above.
            m_pSession->setNewsStorage(m_pStorage);
            m_pDialog->connectToGameSession(m_pSession);
            m_button.connectToGameSession(m_pSession);
        },
        [this] {
            // Both controllers let go of the session before it ends.
            m_button.connectToGameSession(nullptr);
            m_pDialog->connectToGameSession(nullptr);
        },
        {"980100000000"});

    // 1. The button lights for ten minutes and the dialog opens on the entry, not chosen actively.
    ASSERT_TRUE(serverSees({"e02a00000000"}));
    EXPECT_TRUE(m_button.isHighlighted());
    // Ten minutes are 600,000 ms, so the check allows ten seconds to have passed since the button
    // was lit.
    EXPECT_GT(m_button.highlightTimer().remainingMilliseconds(), 590000);
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    // The tab follows from the category of the announced entry, not from the tab a plain opening
    // would choose.
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::UsefulInfo);
    EXPECT_EQ(m_pDialog->autoOpenNewsEntryID(), 42u);
    EXPECT_EQ(shownIds(), QList<quint32>{42});
    ASSERT_NE(dialogItem("newsEntryText"), nullptr);
    EXPECT_TRUE(dialogItem("newsEntryText")->isVisible()) << "the announced entry opens by itself";
    // The headline is looked up inside the entry's own item, since the same name is used within
    // other entries too.
    EXPECT_EQ(findItem(dialogItem("newsEntry42"), "newsEntryHeadline")->property("text").toString(),
              QStringLiteral("Headline 42"));
    // The refresh on opening failed: the status line says so.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !publishedOf<marok::gameactions::TGameActionSetStatusLine>().empty(); },
                                waitLimitMilliseconds()));
    // The wait above was fatal on failure, so there is a first status line to read.
    const auto* pStatus = publishedOf<marok::gameactions::TGameActionSetStatusLine>().front();
    EXPECT_EQ(pStatus->getText(), englishText("news_error_text"));
    EXPECT_EQ(pStatus->getColour(), QColor(240, 240, 240));
    saveScreenshot(QStringLiteral("news"), QStringLiteral("announced_entry"));

    // 2. Game contents by its tab; entry 17 opened by hand: marked read actively, viewed once.
    clickItem(findItem(dialogItem("newsTabBar"), "tab3"));
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents);
    // Fatal on failure, as the entry is clicked next and the list's first element is read below.
    ASSERT_EQ(shownIds(), QList<quint32>{17});
    clickItem(dialogItem("newsEntryHeader17"));
    ASSERT_TRUE(serverSees({"e01100000001"}));
    // The view record goes to the web service over HTTP and arrives some time after the click, so
    // the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewRecords(m_web, 17) == 1; }, waitLimitMilliseconds()));
    EXPECT_TRUE(static_cast<TNewsEntry*>(m_pDialog->entryList().front())->isRead());
    saveScreenshot(QStringLiteral("news"), QStringLiteral("game_contents_entry"));

    // 3. The button's click opens the dialog without a type; close marks everything read.
    m_pDialog->requestClose();
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // Entry 17 was read after 42 had been opened, and still the newest is 42: the id counts, not
    // the order of reading.
    EXPECT_EQ(m_pStorage->getIdOfNewestReadEntry(), 42u);
    m_button.onOpenNewsButtonClicked();
    // The click ends the highlight although its ten minutes are not over, and it also drops the
    // stored type.
    EXPECT_FALSE(m_button.isHighlighted());
    EXPECT_EQ(m_button.storedNewsType(), 0);
    EXPECT_NE(m_pDialog->dialogItem(), nullptr);
}

// Pages are cut by the entries' index and sorted within the page. Indexes 0 to 9 make the first
// page, which shows ids 109 down to 100.
TEST_F(NewsDialogTest, PagesOfTenNewestFirstAndTheTabsOfTheCategories)
{
    std::vector<TEntry> entries;
    // Ids run from 100 to 122, one day apart. From index 20 on the day stays the same, so the last
    // three entries have equal times and must fall back to their ids.
    for (quint32 index = 0; index < 23; ++index)
        entries.push_back({100 + index, int(index), marok::news::GAME_CONTENTS, marok::news::REGULAR,
                           FIRST_DAY.addDays(std::min(index, 20u))});
    // Indexes count within a category, so this entry starts at 0 again, and it must not raise the
    // count of the game contents.
    entries.push_back({7, 0, marok::news::SUPPORT, marok::news::REGULAR, FIRST_DAY});
    m_pStorage->mergeServerNewsData(newsData(entries));
    m_pDialog->showDialog();
    ASSERT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents);
    EXPECT_EQ(m_pDialog->maxEntryCount(), 23u);

    // Ten a page, newest first; equal times in ascending id order.
    EXPECT_EQ(page(), std::make_pair(0u, 10u));
    // Kept for the end of the tab checks, where a return to this tab must show the same page.
    const QList<quint32> firstPage = shownIds();
    EXPECT_EQ(firstPage, (QList<quint32>{109, 108, 107, 106, 105, 104, 103, 102, 101, 100}));
    m_pDialog->showNewsWithLowerIndex();
    EXPECT_EQ(page(), std::make_pair(0u, 10u)) << "nothing before the first page";
    clickItem(dialogItem("nextPageButton"));
    EXPECT_EQ(page(), std::make_pair(10u, 20u));
    m_pDialog->showNewsWithHigherIndex();
    // The last page is short: its end is the count of 23, not 30.
    EXPECT_EQ(page(), std::make_pair(20u, 23u));
    EXPECT_EQ(shownIds(), (QList<quint32>{120, 121, 122})) << "one time: ascending ids";
    // 23 entries in pages of ten make three pages.
    EXPECT_EQ(dialogItem("newsPagePosition")->property("text").toString(), QStringLiteral("3 / 3"));
    saveScreenshot(QStringLiteral("news"), QStringLiteral("last_page"));
    m_pDialog->showNewsWithHigherIndex();
    EXPECT_EQ(page(), std::make_pair(20u, 23u)) << "nothing after the last page";

    // Tabs: a category's tab, and the initial state or game contents select game contents.
    m_pDialog->requestTabSwitch(TNewsDialogController::Support);
    EXPECT_EQ(shownIds(), QList<quint32>{7});
    EXPECT_EQ(page(), std::make_pair(0u, 1u));
    // Asked for from the support tab, so the change to game contents is a real switch and not the
    // tab staying as it was.
    m_pDialog->requestTabSwitch(TNewsDialogController::NoTabInitialState);
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents);
    m_pDialog->requestTabSwitch(TNewsDialogController::Support);
    m_pDialog->requestTabSwitch(TNewsDialogController::GameContents);
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents);
    // The tab was left on its last page and comes back on its first.
    EXPECT_EQ(shownIds(), firstPage);

    // A category index outside the list changes nothing.
    QSignalSpy selected(m_pDialog.get(), &TNewsDialogController::selectedCategoryChanged);
    // One index above the list and one below it.
    m_pDialog->selectMainCategory(5);
    m_pDialog->selectMainCategory(-1);
    EXPECT_EQ(selected.count(), 0);
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::GameContents);

    // Action 227 names a tab: 2 is the useful info.
    m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenNewsDialogWithCategory>(2));
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::UsefulInfo);
}

// A query that fails while the dialog is closed (the start screen's, in the background) leaves the
// map's status line alone, so that no error stays over a game screen; the dialog shows it where
// the news would be, until news arrive.
TEST_F(NewsDialogTest, AFailedQueryWithTheDialogClosedShowsInTheDialogAndNotOnTheStatusLine)
{
    // The spy is attached before the query starts, so the signal of the failure cannot be missed.
    QSignalSpy errorChanged(m_pDialog.get(), &TNewsDialogController::queryErrorChanged);
    m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionRefreshCompendiumNews>());
    ASSERT_TRUE(errorChanged.wait(waitLimitMilliseconds()));
    EXPECT_EQ(m_pDialog->queryError(), englishText("news_error_text"));
    // With the dialog closed the error is kept in the dialog's own state, which is what the view
    // reads once it opens.
    EXPECT_TRUE(publishedOf<marok::gameactions::TGameActionSetStatusLine>().empty());

    m_pDialog->showDialog();
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    // The item is kept, as the same one must disappear again when news arrive.
    QQuickItem* pError = dialogItem(QStringLiteral("newsQueryError"));
    ASSERT_NE(pError, nullptr);
    EXPECT_TRUE(pError->isVisible());
    EXPECT_EQ(pError->property("text").toString(), englishText("news_error_text"));
    saveScreenshot(QStringLiteral("news"), QStringLiteral("query_failed"));

    // The uploader's signal is raised by hand, because the local web service gives nothing but
    // failures.
    Q_EMIT m_pDialog->requestUploader().receivedNewsEntries(
        newsData({{55, 0, marok::news::SUPPORT, marok::news::NEW_CUSTOMER, FIRST_DAY}}));
    EXPECT_TRUE(m_pDialog->queryError().isEmpty());
    EXPECT_FALSE(pError->isVisible());
}

TEST_F(NewsDialogTest, AnEntryNotLoadedYetOpensOnArrivalAndTheAutoOpenedEntryIsMarkedOnce)
{
    // Holds the id and whether the entry was chosen actively, in the order of the signals.
    std::vector<std::pair<quint32, bool>> marks;
    QObject::connect(m_pDialog.get(), &TNewsDialogController::markGameNewsAsRead,
                     [&marks](quint32 id, bool actively) { marks.emplace_back(id, actively); });
    // The new-customer news is announced before the storage has it: the dialog stays closed.
    m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenNewsDialog>(2));
    EXPECT_EQ(m_pDialog->dialogItem(), nullptr);
    // The type waits here until an entry of it arrives.
    EXPECT_EQ(m_pDialog->pendingNewsType(), 2);

    const auto pArrival = newsData({{55, 0, marok::news::SUPPORT, marok::news::NEW_CUSTOMER, FIRST_DAY}});
    Q_EMIT m_pDialog->requestUploader().receivedNewsEntries(pArrival);
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    EXPECT_EQ(m_pDialog->dialogTab(), TNewsDialogController::Support);
    // Cleared on opening, so a later batch does not open the entry a second time.
    EXPECT_EQ(m_pDialog->pendingNewsType(), 0);
    EXPECT_EQ(m_pDialog->autoOpenNewsEntryID(), 55u);
    // The flag is false, as the announcement and not the player opened the entry.
    ASSERT_EQ(marks, (std::vector<std::pair<quint32, bool>>{{55, false}}));

    // Opened by the view, then again: no second mark, but a view each time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewRecords(m_web, 55) == 1; }, waitLimitMilliseconds()));
    // Marking read happens once for an entry, while a view is recorded for each opening: after
    // this call there is still one mark but two views.
    m_pDialog->openedNewsEntry(55);
    EXPECT_EQ(marks.size(), 1u);
    ASSERT_TRUE(QTest::qWaitFor([&] { return viewRecords(m_web, 55) == 2; }, waitLimitMilliseconds()));
    // An id the storage does not hold does nothing.
    m_pDialog->openedNewsEntry(56);
    // An unknown id leaves the marks as they were.
    EXPECT_EQ(marks.size(), 1u);
}

struct TLinkCase
{
    std::string name;
    QString url;
    // Whether an action to open the address is published. A refused link publishes none.
    bool opened;
};

// The base is already a fixture, so the parameter is added through the interface class.
class NewsLinks
    : public NewsDialogTest
    , public ::testing::WithParamInterface<TLinkCase>
{
};

TEST_P(NewsLinks, OnlyWebAddressesAreOpened)
{
    // The call goes straight to the controller, so no dialog has to be open.
    m_pDialog->linkClicked(GetParam().url);
    const auto opened = publishedOf<marok::gameactions::TGameActionOpenUrl>();
    // Fatal on failure, as the first element is read below.
    ASSERT_EQ(opened.size(), GetParam().opened ? 1u : 0u);
    if (GetParam().opened) {
        // The address is passed on unchanged, with its query.
        EXPECT_EQ(opened.front()->getUrl(), GetParam().url);
    }
}

// The scheme alone does not decide: "https:relative" has a web scheme but names no host, and it is
// refused. The empty address is refused as well.
INSTANTIATE_TEST_SUITE_P(Schemes, NewsLinks,
                         ::testing::Values(TLinkCase{"Https", "https://news.example/page?id=3", true},
                                           TLinkCase{"Http", "http://news.example/", true},
                                           TLinkCase{"File", "file:///etc/passwd", false},
                                           TLinkCase{"Script", "javascript:alert(1)", false},
                                           TLinkCase{"Mail", "mailto:someone@news.example", false},
                                           TLinkCase{"NoHost", "https:relative", false}, TLinkCase{"Empty", "", false}),
                         marok::test::TCaseNameMember());

// The name becomes part of the test's name, and the last string is the whole markup expected back.
struct THtmlCase
{
    std::string name;
    QString html;
    QString shown;
};

// The function under test needs no window, session or storage, so the plain parameter fixture is
// enough.
class NewsHtml : public ::testing::TestWithParam<THtmlCase>
{
};

TEST_P(NewsHtml, ImagesFromElsewhereAreDropped)
{
    // Comparing the whole string also shows that the text around a dropped image stays.
    EXPECT_EQ(marok::gamewindow::newsHtmlWithoutRemoteImages(GetParam().html), GetParam().shown);
}

// The image cases vary what a simple search would miss: capital letters, single quotes, an address
// without a scheme, and a scheme with one letter written as a character reference. An image with
// no source goes too, while one from the client's own resources stays. Backgrounds are not cut
// out: the attribute or the url function gets another name, which leaves the rest of the tag
// intact.
INSTANTIATE_TEST_SUITE_P(
    Markup, NewsHtml,
    ::testing::Values(THtmlCase{"PlainText", "<p>No images.</p>", "<p>No images.</p>"},
                      THtmlCase{"RemoteImage", "a<img src=\"https://x.example/t.png\" width=3>b", "ab"},
                      THtmlCase{"ProtocolRelative", "a<IMG SRC='//x.example/t.png'>b", "ab"},
                      THtmlCase{"EntityScheme", "a<img src=\"h&#116;tp://x.example/t.png\">b", "ab"},
                      THtmlCase{"NoSource", "a<img alt=\"x\">b", "ab"},
                      THtmlCase{"OwnResource", "a<img src=\"qrc:/images/news/a.png\">b",
                                "a<img src=\"qrc:/images/news/a.png\">b"},
                      THtmlCase{"TableBackground", "<td background=\"https://x.example/b.png\">",
                                "<td data-dropped=\"https://x.example/b.png\">"},
                      THtmlCase{"StyleUrl", "<p style=\"background-image: url(https://x.example/b.png)\">",
                                "<p style=\"background-image: dropped(https://x.example/b.png)\">"}),
    marok::test::TCaseNameMember());

}  // namespace newsdialog_test
