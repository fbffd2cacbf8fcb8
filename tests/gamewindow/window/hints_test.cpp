// The start screen's hint: downloaded at most once an hour and then picked from the cache, the
// defaults after a failed download, and answers for another address ignored.
#include "gamewindowfixture.h"

#include "main/testwaits.h"

#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

class StartScreenHints : public GameWindowTest
{
protected:
    int hintRequests() const
    {
        return int(m_server.requestedPaths().count(QByteArrayLiteral("/hints.json")));
    }
};

TEST_F(StartScreenHints, DownloadsOncePerHourAndPicksFromTheCacheInBetween)
{
    createController(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pController->hintAreaTitle() == QStringLiteral("Fishing"); },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pController->hintAreaRichText(),
              QStringLiteral("<style>a { color: #c0c0c0; }</style>Use a rod on water."));

    m_pClock->advanceMilliseconds(3599 * 1000);
    m_pController->updateHint();
    EXPECT_EQ(hintRequests(), 1);

    m_pClock->advanceMilliseconds(1000);
    m_pController->updateHint();
    ASSERT_TRUE(QTest::qWaitFor([this] { return hintRequests() == 2; }, marok::test::waitLimitMilliseconds()));

    // A clock that went back downloads again.
    QTest::qWait(50);
    m_pClock->advanceMilliseconds(-7200 * 1000);
    m_pController->updateHint();
    ASSERT_TRUE(QTest::qWaitFor([this] { return hintRequests() == 3; }, marok::test::waitLimitMilliseconds()));
}

TEST_F(StartScreenHints, AFailedDownloadShowsTheDefaultsAndAnotherAddressChangesNothing)
{
    marok::test::TFakeHttpResponse missing;
    missing.status = 404;
    m_server.setResponse("/hints.json", missing);
    createController(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pController->hintAreaTitle().isEmpty(); },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pController->hintAreaTitle(), qtTrId("hint_area_title"));
    EXPECT_EQ(m_pController->hintAreaRichText(), qtTrId("default_hint"));

    QSignalSpy title(m_pController.get(), &TGameWindowController::hintAreaTitleChanged);
    m_pController->onHintDownloadSuccess(m_server.url(QStringLiteral("/other.json")),
                                         R"([{"title": "Elsewhere", "richText": "x"}])");
    EXPECT_EQ(title.count(), 0);
    m_pController->onHintDownloadSuccess(m_hintsUrl, R"([{"title": "Here", "richText": "y"}])");
    EXPECT_EQ(m_pController->hintAreaTitle(), QStringLiteral("Here"));
}

}  // namespace

}  // namespace marok::gamewindow::test
