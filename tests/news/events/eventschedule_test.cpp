// The event schedule: reading the web service's document, and the uploader that keeps it in
// "eventschedule.json" until the next server save at 10:00 Berlin time, against a local server
// and a fake clock.
#include "news/events/eventqmlentry.h"
#include "news/events/eventsstorage.h"
#include "news/events/eventsuploader.h"

#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/testwaits.h"
#include "shared/files/filesystemhelper.h"
#include "shared/network/jsondocumenthttppostsender.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace marok::news {

namespace {

// Names the zone explicitly, so the tests give the same result whatever zone the machine is set
// to.
QDateTime berlin(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

// A complete event that the parser accepts. Tests change or remove one key at a time, so a
// rejected event can be traced to that key. The two dates are seconds since the epoch, 172800
// apart, which is two days.
QJsonObject validEvent()
{
    return QJsonObject{{"startdate", 1773136800},     {"enddate", 1773309600},   {"name", "Harvest"},
                       {"description", "More crops"}, {"colorlight", "#80c040"}, {"colordark", "darkgreen"},
                       {"displaypriority", 3},        {"isseasonal", false}};
}

QJsonDocument scheduleOf(const QList<QJsonObject>& events)
{
    QJsonArray list;
    for (const auto& event : events)
        list.append(event);
    return QJsonDocument(QJsonObject{{"eventlist", list}});
}

// Takes the event by value and returns the changed copy, so calls can be nested to change several
// keys.
QJsonObject with(QJsonObject event, const QString& key, const QJsonValue& value)
{
    event.insert(key, value);
    return event;
}

TEST(EventScheduleParsing, TakesCompleteEventsInOrderAndSkipsTheMalformed)
{
    QJsonObject missingName = validEvent();
    missingName.remove("name");
    // Seven events go in and four come out. Dropped are a number for isseasonal, the fractional
    // priority 2.5 and the missing name. An unknown colour name does not drop its event, and
    // neither does a negative specialevent.
    const TEventList events = parseEventSchedule(scheduleOf({
        with(validEvent(), "name", "First"),
        with(validEvent(), "isseasonal", 1),
        with(validEvent(), "displaypriority", 2.5),
        missingName,
        with(with(validEvent(), "name", "Second"), "specialevent", -3),
        with(with(validEvent(), "name", "Third"), "specialevent", 2),
        with(with(validEvent(), "name", "Odd colour"), "colorlight", "no such colour"),
    }));
    ASSERT_EQ(events.size(), 4U);
    EXPECT_EQ(events[0].name, QStringLiteral("First"));
    EXPECT_EQ(events[0].description, QStringLiteral("More crops"));
    EXPECT_EQ(events[0].colorLight, QColor(0x80, 0xc0, 0x40));
    // The SVG name, not Qt::darkGreen.
    EXPECT_EQ(events[0].colorDark, QColor(0x00, 0x64, 0x00));
    EXPECT_EQ(events[0].displayPriority, 3);
    // "First" has no specialevent key and "Second" has -3; both read as 0, while the 2 of "Third"
    // is kept.
    EXPECT_EQ(events[0].specialEvent, 0);
    EXPECT_EQ(events[1].specialEvent, 0);
    EXPECT_EQ(events[2].specialEvent, 2);
    // The event with the unknown colour name is kept, but its colour is invalid, so whoever uses
    // it has to be ready for that.
    EXPECT_FALSE(events[3].colorLight.isValid());
    // A list that is not an array gives an empty schedule.
    EXPECT_TRUE(parseEventSchedule(QJsonDocument(QJsonObject{{"eventlist", "none"}})).empty());
}

TEST(EventScheduleParsing, DatesAreBerlinCalendarDays)
{
    // 23:30 UTC on 12 November is 00:30 of the 13th in Berlin.
    const qint64 lateEvening = QDateTime(QDate(2026, 11, 12), QTime(23, 30), Qt::UTC).toSecsSinceEpoch();
    // The start date would be the 12th if the parser took the UTC day.
    const TEventList events = parseEventSchedule(scheduleOf({with(validEvent(), "startdate", lateEvening)}));
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].startDate, QDate(2026, 11, 13));
}

TEST(EventEntryOrder, PriorityThenTitleInCodeUnitOrder)
{
    TEventInformation zebra;
    zebra.name = QStringLiteral("Zebra");
    TEventInformation apple;
    apple.name = QStringLiteral("apple");
    TEventInformation urgent = apple;
    urgent.displayPriority = -1;
    // Both have the same priority, so the title decides. 'Z' has code 0x5A and 'a' has 0x61, so
    // "Zebra" comes first; an order that ignores case would turn this around.
    EXPECT_TRUE(eventEntryComesBefore(TEventQMLEntry(zebra, false), TEventQMLEntry(apple, false)));
    EXPECT_FALSE(eventEntryComesBefore(TEventQMLEntry(apple, false), TEventQMLEntry(zebra, false)));
    // Compared unsigned, -1 is the largest priority.
    EXPECT_TRUE(eventEntryComesBefore(TEventQMLEntry(zebra, false), TEventQMLEntry(urgent, false)));
}

// Sets up the whole path of a schedule: the local server answers, the uploader fetches, caches and
// publishes, and the storage receives the published list. The clock is fake, so a test can step
// past a server save without waiting.
class EventsUploaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The server has to listen first, because the uploader is given its address below.
        ASSERT_TRUE(m_server.listen());
        m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
            QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
        m_pFileSystemHelper->setUserDataDirectory(QDir(m_userData.path()));
        m_pFileSystemHelper->getCacheDirectory().mkpath(QStringLiteral("."));
        m_reply.body = scheduleOf({validEvent()}).toJson(QJsonDocument::Compact);
        m_server.setDefaultResponse(m_reply);
        m_pUploader = std::make_unique<TEventsUploader>(std::make_unique<::shared::TJsonDocumentHttpPostSender>(),
                                                        m_server.url(QStringLiteral("/clientservices")),
                                                        m_pFileSystemHelper, m_pClock);
        // Connected before any update is requested, so the storage gets the first list too.
        QObject::connect(m_pUploader.get(), &TEventsUploader::updated, &m_storage, &TEventsStorage::onEventsUpdated);
    }

    void setTime(const QDate& date, const QTime& time)
    {
        m_pClock->setMilliseconds(berlin(date, time).toMSecsSinceEpoch());
    }

    // Requests an update and waits for the list it publishes.
    void update(QSignalSpy& updated)
    {
        // Counts from the signals already seen, so one spy can serve several updates in a test. A
        // failed ASSERT leaves only this helper; the calling test goes on.
        const int before = updated.count();
        m_pUploader->requestUpdate();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return updated.count() == before + 1; }, marok::test::waitLimitMilliseconds()));
    }

    marok::test::TFakeHttpServer m_server;
    marok::test::TFakeHttpResponse m_reply;
    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>();
    std::unique_ptr<TEventsUploader> m_pUploader;
    TEventsStorage m_storage;
};

TEST_F(EventsUploaderTest, FetchesOnceUntilTheNextServerSave)
{
    QSignalSpy updated(m_pUploader.get(), &TEventsUploader::updated);
    // One hour after the save of 10 March, so the list fetched now stays valid until 10:00 on the
    // 11th.
    setTime(QDate(2026, 3, 10), QTime(11, 0));
    update(updated);
    ASSERT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(m_server.requests()[0].body, QByteArrayLiteral(R"({"type":"eventschedule"})"));
    EXPECT_EQ(m_storage.events().size(), 1U);
    // The cache file carries the time of the fetch along with the events.
    EXPECT_TRUE(m_pFileSystemHelper->readEventSchedule().object().contains(QStringLiteral("lastupdatetimestamp")));

    // Still before the next save: the list is published again from what is already there, and the
    // number of requests stays at 1.
    setTime(QDate(2026, 3, 10), QTime(12, 0));
    update(updated);
    EXPECT_EQ(m_server.requests().size(), 1);
    EXPECT_EQ(updated.last().at(0).value<TEventList>().size(), 1U);

    // Five minutes past the save of the 11th, so the stored list is out of date and a second
    // request goes out.
    setTime(QDate(2026, 3, 11), QTime(10, 5));
    update(updated);
    EXPECT_EQ(m_server.requests().size(), 2);
}

TEST_F(EventsUploaderTest, AFailedFetchRepublishesTheLastListAndLeavesTheCache)
{
    QSignalSpy updated(m_pUploader.get(), &TEventsUploader::updated);
    setTime(QDate(2026, 3, 10), QTime(11, 0));
    update(updated);
    // Kept for comparison, as the failing update below must leave the file as it is.
    const QJsonDocument cache = m_pFileSystemHelper->readEventSchedule();

    marok::test::TFakeHttpResponse failure;
    failure.status = 500;
    m_server.setDefaultResponse(failure);
    // The next save has passed by now, so the uploader must ask the server again and meets the
    // failure.
    setTime(QDate(2026, 3, 11), QTime(11, 0));
    update(updated);
    EXPECT_EQ(m_server.requests().size(), 2);
    // Listeners still get an update after a failure, with the one event of the earlier fetch, so
    // the storage is not emptied.
    EXPECT_EQ(updated.last().at(0).value<TEventList>().size(), 1U);
    // The whole document is compared, its time stamp included, so a failed fetch does not make the
    // old list look newly fetched.
    EXPECT_EQ(m_pFileSystemHelper->readEventSchedule(), cache);
}

}  // namespace

}  // namespace marok::news
