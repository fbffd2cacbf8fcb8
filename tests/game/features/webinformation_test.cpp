/*
 * Checks when cached web information counts as stale, how its records are read from JSON, and how
 * two uploaders fetch and cache them. The free-function tests pass documents and times in
 * directly, while the fixture tests run real uploaders against a fake HTTP server, a cache in
 * temporary directories and a fake clock. An update is answered from a fresh cache without a
 * request; otherwise a post goes out and the received signal follows its reply, even a failed one.
 * Server, cache and clock are shared within a test, so a later uploader finds what an earlier one
 * wrote.
 */
#include "game/webinformationuploaders.h"
#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/testwaits.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QVariant>

#include <gtest/gtest.h>

namespace {

using marok::game::TBoostedCreatureRequestUploader;
using marok::game::TLiveInformationRequestUploader;

// The reset is tied to 10:00 on the Berlin wall clock, so the zone must supply the offset: 10:00
// is 09:00 UTC on 10 March 2026 but 08:00 UTC on 29 March, once summer time has begun.
QDateTime berlin(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), QTimeZone("Europe/Berlin"));
}

marok::test::TFakeHttpResponse jsonReply(const QByteArray& body)
{
    marok::test::TFakeHttpResponse response;
    response.body = body;
    return response;
}

// The stamp is written by the production function, so the staleness test covers writing and
// reading it as a pair.
QJsonDocument stampedAt(const QDateTime& time)
{
    QJsonDocument document(QJsonObject{{"creatureraceid", 5}});
    marok::game::setLastUpdateTimestamp(document, time);
    return document;
}

// A cache is stale once a 10:00 reset lies after its stamp and not after now. For now = 10 March
// 09:30 the last reset was 9 March 10:00, so a stamp of 9 March 10:30 is still fresh and one of 9
// March 09:30 is not. A stamp at exactly 10:00 already belongs to the new day.
TEST(DailyReset, ACacheIsStaleFromTheFirstResetAfterItsStamp)
{
    struct TCase
    {
        const char* name;
        QDateTime stamp;
        QDateTime now;
        bool expectUpdate;
    };
    // The clock-change days guard against a fixed UTC offset. The 2040 row has a stamp beyond
    // 2147483647 seconds, which a signed 32-bit value could not hold.
    const TCase cases[] = {
        {"09:59 before the reset", berlin(2026, 3, 10, 9, 59), berlin(2026, 3, 10, 9, 59, 59), false},
        {"09:59 at the reset", berlin(2026, 3, 10, 9, 59), berlin(2026, 3, 10, 10, 0), true},
        {"10:00 same day", berlin(2026, 3, 10, 10, 0), berlin(2026, 3, 10, 23, 0), false},
        {"10:00 until next reset", berlin(2026, 3, 10, 10, 0), berlin(2026, 3, 11, 9, 59, 59), false},
        {"10:00 next reset", berlin(2026, 3, 10, 10, 0), berlin(2026, 3, 11, 10, 0), true},
        {"09:30 counts yesterday", berlin(2026, 3, 9, 10, 30), berlin(2026, 3, 10, 9, 30), false},
        {"09:30 before yesterday", berlin(2026, 3, 9, 9, 30), berlin(2026, 3, 10, 9, 30), true},
        {"summer time begins", berlin(2026, 3, 29, 9, 59), berlin(2026, 3, 29, 10, 0), true},
        {"summer time begins fresh", berlin(2026, 3, 29, 10, 0), berlin(2026, 3, 29, 11, 0), false},
        {"summer time ends", berlin(2026, 10, 25, 9, 59), berlin(2026, 10, 25, 10, 0), true},
        {"summer time ends fresh", berlin(2026, 10, 25, 10, 0), berlin(2026, 10, 25, 10, 0), false},
        {"after 2038", berlin(2040, 1, 2, 10, 0), berlin(2040, 1, 2, 12, 0), false},
    };
    for (const TCase& testCase : cases) {
        // The time goes in as UTC, so the function must find the Berlin reset itself instead of
        // reading the hour from its argument.
        EXPECT_EQ(marok::game::needsUpdateAfterDailyReset(stampedAt(testCase.stamp), testCase.now.toUTC()),
                  testCase.expectUpdate)
            << testCase.name;
    }
    const QDateTime now = berlin(2026, 3, 10, 12, 0);
    // A missing, textual or fractional stamp cannot prove the age of a cache, so each asks for an
    // update.
    EXPECT_TRUE(marok::game::needsUpdateAfterDailyReset(QJsonDocument(QJsonObject()), now));
    EXPECT_TRUE(marok::game::needsUpdateAfterDailyReset(QJsonDocument(QJsonObject{{"lastupdatetimestamp", "x"}}), now));
    EXPECT_TRUE(marok::game::needsUpdateAfterDailyReset(QJsonDocument(QJsonObject{{"lastupdatetimestamp", 1.5}}), now));
}

TEST(WebInformationRecords, WholeNumbersAreReadAndClampedAndOtherKeysKeepTheirValues)
{
    marok::game::TBoostedCreatureInformation information;
    // Preset to a value other than 0, so that a key left alone can be told from one reset to zero.
    information.BossRaceId = 12;
    // The whole number -5 is accepted and clamped to 0, while the text "13" is not converted and
    // leaves the 12 in place.
    marok::game::readBoostedCreatureInformation(
        QJsonDocument(QJsonObject{{"creatureraceid", -5}, {"bossraceid", "13"}}), information);
    EXPECT_EQ(information.CreatureRaceId, 0);
    EXPECT_EQ(information.BossRaceId, 12);

    marok::game::TLiveInformation live;
    // Keys are judged one by one: the absent livestreams and the fractional 2.5 leave their
    // figures unknown, the other three are still read, and the largest int passes without being
    // cut.
    marok::game::readLiveInformation(
        QJsonDocument(QJsonObject{
            {"playersonline", 2147483647}, {"livestreamviewer", 7}, {"videostreams", 2.5}, {"videostreamviewer", 3}}),
        live);
    EXPECT_EQ(live.PlayersOnline, 2147483647);
    EXPECT_EQ(live.LiveStreams, marok::game::TLiveInformation::UNKNOWN_FIGURE);
    EXPECT_EQ(live.LiveStreamViewers, 7);
    EXPECT_EQ(live.VideoStreams, marok::game::TLiveInformation::UNKNOWN_FIGURE);
    EXPECT_EQ(live.VideoStreamViewers, 3);
}

class WebInformationUploaders : public ::testing::Test
{
protected:
    // A failed assertion here keeps the test body from running, so no test works without a server
    // or directories.
    void SetUp() override
    {
        ASSERT_TRUE(m_server.listen());
        ASSERT_TRUE(m_base.isValid() && m_userData.isValid());
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userData.path()));
        // Creates the cache directory itself, with any missing parents, so a test can write a
        // cache before an uploader exists.
        m_pFileSystemHelper->getCacheDirectory().mkpath(QStringLiteral("."));
        // Noon is two hours past the reset, so a cache stamped now stays fresh under the daily
        // rule.
        m_pClock->setMilliseconds(berlin(2026, 3, 10, 12, 0).toMSecsSinceEpoch());
    }

    template <typename Uploader>
    std::unique_ptr<Uploader> makeUploader()
    {
        // Sender and record are new for each uploader, but cache and clock are shared. A second
        // uploader therefore starts with an empty record beside a filled cache.
        return std::make_unique<Uploader>(m_server.url("/clientwebservice"),
                                          std::make_unique<shared::TJsonDocumentHttpPostSender>(), m_pFileSystemHelper,
                                          m_pClock);
    }

    // Cache stamps count whole seconds, so the milliseconds are divided down.
    qint64 nowSeconds() const { return m_pClock->currentTimestampMilliseconds() / 1000; }

    marok::test::TFakeHttpServer m_server;
    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>();
};

TEST_F(WebInformationUploaders, TheBoostedCreatureIsFetchedCachedAndThenAnsweredFromTheCache)
{
    m_server.setDefaultResponse(jsonReply(R"({"creatureraceid": 1201, "bossraceid": -5})"));
    const auto pUploader = makeUploader<TBoostedCreatureRequestUploader>();
    QSignalSpy received(pUploader.get(), &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    pUploader->requestUpdate();  // no cache: asks the server
    ASSERT_TRUE(received.wait(marok::test::waitLimitMilliseconds()));
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(m_server.requests()[0].body).object().value("type").toString(),
              QStringLiteral("boostedcreature"));
    EXPECT_EQ(pUploader->getInformation().CreatureRaceId, 1201);
    EXPECT_EQ(pUploader->getInformation().BossRaceId, 0);
    const QJsonObject cache = m_pFileSystemHelper->readBoostedCreature().object();
    EXPECT_EQ(cache.value("lastupdatetimestamp").toVariant().toLongLong(), nowSeconds());
    EXPECT_EQ(cache.value("creatureraceid").toInt(), 1201);

    const auto pSecond = makeUploader<TBoostedCreatureRequestUploader>();
    QSignalSpy secondReceived(pSecond.get(), &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    pSecond->requestUpdate();
    // The cached answer is signalled inside requestUpdate, so the spy has to be attached
    // beforehand, and waiting afterwards would run into the time limit.
    EXPECT_EQ(secondReceived.count(), 1);  // from the cache, at once
    EXPECT_EQ(pSecond->getInformation().CreatureRaceId, 1201);
    EXPECT_EQ(m_server.requests().size(), 1);
}

TEST_F(WebInformationUploaders, LiveInformationCachesAreUsedFor600Seconds)
{
    struct TCase
    {
        qint64 ageSeconds;
        bool expectRequest;
    };
    // The limit is inclusive: 600 seconds is still fresh, 601 is not.
    const TCase cases[] = {{599, false}, {600, false}, {601, true}};
    m_server.setDefaultResponse(jsonReply(R"({"playersonline": 321})"));
    for (const TCase& testCase : cases) {
        // The cached 17 and the server's 321 differ, so the figure shows which source answered.
        m_pFileSystemHelper->writeOnlineNumbers(QJsonDocument(
            QJsonObject{{"playersonline", 17}, {"lastupdatetimestamp", nowSeconds() - testCase.ageSeconds}}));
        const int requestsBefore = m_server.requests().size();
        const auto pUploader = makeUploader<TLiveInformationRequestUploader>();
        QSignalSpy received(pUploader.get(), &TLiveInformationRequestUploader::newLiveInformationReceived);
        pUploader->requestUpdate();
        if (testCase.expectRequest) {
            ASSERT_TRUE(received.wait(marok::test::waitLimitMilliseconds())) << testCase.ageSeconds;
        }
        EXPECT_EQ(received.count(), 1) << testCase.ageSeconds;
        EXPECT_EQ(m_server.requests().size() - requestsBefore, testCase.expectRequest ? 1 : 0) << testCase.ageSeconds;
        EXPECT_EQ(pUploader->getInformation().PlayersOnline, testCase.expectRequest ? 321 : 17) << testCase.ageSeconds;
    }
    EXPECT_EQ(QJsonDocument::fromJson(m_server.requests().constLast().body).object().value("type").toString(),
              QStringLiteral("cacheinfo"));
}

// Figures nobody gave are not shown as facts: unknown before the first answer, after a failed
// refresh and after an answer without a figure, which is not cached either.
TEST_F(WebInformationUploaders, LiveFiguresAreKnownOnlyWhileTheLastAnswerGaveThem)
{
    const auto pUploader = makeUploader<TLiveInformationRequestUploader>();
    QSignalSpy received(pUploader.get(), &TLiveInformationRequestUploader::newLiveInformationReceived);
    // The wait succeeds only for a signal that arrives after it starts. An answer from the cache
    // would come too early, so every true result also proves a round trip to the server.
    const auto answer = [&](int status, const QByteArray& body) {
        marok::test::TFakeHttpResponse response = jsonReply(body);
        response.status = status;
        m_server.setDefaultResponse(response);
        received.clear();
        pUploader->requestUpdate();
        return received.wait(marok::test::waitLimitMilliseconds());
    };
    EXPECT_FALSE(pUploader->isInformationKnown());

    ASSERT_TRUE(answer(503, "unavailable"));
    EXPECT_FALSE(pUploader->isInformationKnown());
    EXPECT_TRUE(m_pFileSystemHelper->readOnlineNumbers().object().isEmpty());

    ASSERT_TRUE(answer(200, R"({"playersonline": 321, "livestreams": 4})"));
    EXPECT_TRUE(pUploader->isInformationKnown());
    EXPECT_EQ(pUploader->getInformation().PlayersOnline, 321);
    const QJsonObject cached = m_pFileSystemHelper->readOnlineNumbers().object();
    EXPECT_EQ(cached.value("playersonline").toInt(), 321);

    // The last good answer was cached at the current time; without passing the 600 seconds the
    // next call would be answered from that cache.
    m_pClock->advanceMilliseconds(601 * 1000);
    ASSERT_TRUE(answer(200, R"({"errorCode": 0})"));
    EXPECT_FALSE(pUploader->isInformationKnown());
    // The comparison includes the stamp. As it was not renewed, the cache stays too old and the
    // next step reaches the server without moving the clock.
    EXPECT_EQ(m_pFileSystemHelper->readOnlineNumbers().object(), cached) << "an empty answer is not cached";

    ASSERT_TRUE(answer(200, R"({"playersonline": 5})"));
    EXPECT_TRUE(pUploader->isInformationKnown());
    m_pClock->advanceMilliseconds(601 * 1000);
    ASSERT_TRUE(answer(500, "broken"));
    EXPECT_FALSE(pUploader->isInformationKnown());
}

TEST_F(WebInformationUploaders, AFailedRequestStillSignalsWithTheRecordUnchanged)
{
    // A cache without a stamp always asks; the server's error leaves record and cache alone.
    m_pFileSystemHelper->writeBoostedCreature(QJsonDocument(QJsonObject{{"creatureraceid", 44}}));
    m_server.setDefaultResponse(jsonReply(R"({"errorCode": 3, "errorMessage": "maintenance"})"));
    const auto pUploader = makeUploader<TBoostedCreatureRequestUploader>();
    QSignalSpy received(pUploader.get(), &TBoostedCreatureRequestUploader::boostedCreatureReceived);
    pUploader->requestUpdate();
    ASSERT_TRUE(received.wait(marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_server.requests().size(), 1);
    // The 44 from the unstamped cache is not taken into the record, which keeps its initial 0.
    EXPECT_EQ(pUploader->getInformation().CreatureRaceId, 0);
    EXPECT_EQ(m_pFileSystemHelper->readBoostedCreature().object(), (QJsonObject{{"creatureraceid", 44}}));
}

}  // namespace
