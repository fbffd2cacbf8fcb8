// The calendar with its real view over a filled event schedule: which entries each day gets,
// their order and tooltips, the months it covers, and the entries' lifetime.
#include "dialogviewfixture.h"

#include "game/servertime.h"
#include "gameactions/gameaction.h"
#include "gamewindow/news/calendardialogcontroller.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "main/fakeclock.h"
#include "main/scopedtimezone.h"
#include "news/events/eventqmlentry.h"
#include "news/events/eventsstorage.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace calendardialog_test {

using marok::gamewindow::TCalendarDialogController;
using marok::news::TEventInformation;
using marok::news::TEventQMLEntry;

// The description is built from the name, so a tooltip's expected text follows from the title
// alone. The dates are taken as given: an event whose start lies after its end passes through
// unchanged, and one test relies on that.
TEventInformation calendarEvent(const QDate& start, const QDate& end, const QString& name, int priority,
                                bool seasonal = false)
{
    TEventInformation event;
    event.startDate = start;
    event.endDate = end;
    event.name = name;
    event.description = QStringLiteral("About ") + name;
    event.colorLight = QColor(0xf0, 0xd0, 0x80);
    event.colorDark = QColor(0x60, 0x40, 0x10);
    event.displayPriority = priority;
    event.isSeasonal = seasonal;
    return event;
}

// Qt::UTC keeps the result free of the machine's zone, which the fixture sets to Los Angeles.
qint64 utcMilliseconds(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
}

// The controller shares the clock and the storage with the test, so a test changes the time or the
// schedule through its own pointers and then asks the controller.
class CalendarDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, as the expected days are all
        // worked out in this zone.
        ASSERT_TRUE(marok::game::SERVER_TIME_ZONE.isValid()) << "tzdata must provide Europe/Berlin";
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        showWindow(QSize(800, 640));
        // The placeholder covers the whole window, so that clicks and screenshots work on the full
        // dialog.
        m_pDialogPlaceholder->setSize(QSizeF(800, 640));
        m_pController = std::make_unique<TCalendarDialogController>(m_pClock, m_pStorage, &engine(),
                                                                    m_pDialogPlaceholder);
    }

    void TearDown() override
    {
        // The controller goes before the base tears down, as it was given the base's engine and
        // placeholder.
        m_pController.reset();
        DialogViewTest::TearDown();
    }

    // A day without a key gives an invalid variant, and that turns into an empty list. A day
    // outside the calendar and a day without events therefore look the same here. Keys are written
    // as in 2024-03-31.
    QList<TEventQMLEntry*> entriesOn(const char* dayKey) const
    {
        QList<TEventQMLEntry*> entries;
        for (QObject* pObject : m_pController->eventsMap().value(QString::fromLatin1(dayKey)).value<QList<QObject*>>())
            entries << qobject_cast<TEventQMLEntry*>(pObject);
        return entries;
    }

    // An object given to deleteLater() dies when its posted event is handled. Sending these events
    // with no receiver named handles them for all objects of this thread, so a test can check the
    // deletion on its next line.
    static void deleteLaterNow() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The machine's zone must not shift a day.
    marok::test::TScopedTimeZone m_zone{"America/Los_Angeles"};
    // 2024-03-30 23:30 UTC is already 2024-03-31 in Berlin.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(
        utcMilliseconds(QDate(2024, 3, 30), QTime(23, 30)));
    // The tests fill the storage after the controller was made and before they open the dialog.
    std::shared_ptr<marok::news::TEventsStorage> m_pStorage = std::make_shared<marok::news::TEventsStorage>();
    std::unique_ptr<TCalendarDialogController> m_pController;
};

// The clock's 23:30 UTC on 30 March is 00:30 on 31 March in Berlin but 16:30 on 30 March in Los
// Angeles, so a date read in UTC or in the machine's zone would be one day early. Eleven months
// after March 2024 is February 2025, which ends on the 28th.
TEST_F(CalendarDialogTest, TheDatesAreTheWorldsFromThisMonthToElevenMonthsAhead)
{
    EXPECT_EQ(m_pController->todayDateServer(), QDate(2024, 3, 31));
    EXPECT_EQ(m_pController->minimumDate(), QDate(2024, 3, 1));
    EXPECT_EQ(m_pController->maximumDate(), QDate(2025, 2, 28));
    // The controller already exists when the clock moves, so limits kept from its construction
    // would still begin in March. January plus eleven months is December, and starting from a 31st
    // checks that the day of the month does not disturb the count.
    m_pClock->setMilliseconds(utcMilliseconds(QDate(2024, 1, 31), QTime(12, 0)));
    EXPECT_EQ(m_pController->minimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(m_pController->maximumDate(), QDate(2024, 12, 31));
}

// The schedule mixes an event of four days, two events of one day and a seasonal one, and the same
// facts are then checked in the controller's data and in the view.
TEST_F(CalendarDialogTest, EachDayListsItsEventsInOrderWithFirstAndLastDaysMarked)
{
    // The order given here is not the order expected: Harvest comes first with the highest number,
    // and Moon Day stands before Alpha Day at equal priority. Spring has the lowest number, so it
    // would lead the day lists if seasonal events were let in.
    m_pStorage->onEventsUpdated({
        calendarEvent(QDate(2024, 3, 30), QDate(2024, 4, 2), QStringLiteral("Harvest <b>x</b>"), 2),
        calendarEvent(QDate(2024, 4, 1), QDate(2024, 4, 1), QStringLiteral("Moon Day"), 1),
        calendarEvent(QDate(2024, 4, 1), QDate(2024, 4, 1), QStringLiteral("Alpha Day"), 1),
        calendarEvent(QDate(2024, 3, 20), QDate(2024, 4, 10), QStringLiteral("Spring"), 0, true),
    });
    m_pController->showDialog();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pController));

    struct TDayCase
    {
        const char* day;
        QStringList titles;
        // Runs parallel to the titles, true where the day is the entry's first or last. Harvest,
        // from 30 March to 2 April, gives true, false, false, true over its four days.
        QList<bool> marked;
    };
    const TDayCase days[] = {
        {"2024-03-30", {"Harvest <b>x</b>"}, {true}},
        {"2024-03-31", {"Harvest <b>x</b>"}, {false}},
        // Lower priority first, then the title.
        {"2024-04-01", {"Alpha Day", "Moon Day", "Harvest <b>x</b>"}, {true, true, false}},
        {"2024-04-02", {"Harvest <b>x</b>"}, {true}},
        {"2024-04-03", {}, {}},
    };
    // Whole lists are compared, so a missing or an extra entry fails as well as a wrong order.
    for (const TDayCase& day : days) {
        QStringList titles;
        QList<bool> marked;
        for (const TEventQMLEntry* pEntry : entriesOn(day.day)) {
            titles << pEntry->title();
            marked << pEntry->startsOrEndsThatDay();
        }
        EXPECT_EQ(titles, day.titles) << day.day;
        EXPECT_EQ(marked, day.marked) << day.day;
    }
    // The seasonal event is in no day list, only in the seasonal tooltips.
    EXPECT_EQ(m_pController->getSeasonalTooltipForDay(QStringLiteral("2024-04-05")),
              QStringLiteral("<u>Spring:</u><br>\nAbout Spring"));
    // 31 March lies inside Spring's span of 20 March to 10 April, so it is neither the first nor
    // the last day.
    for (const QObject* pEntry : m_pController->seasonalEntries(QStringLiteral("2024-03-31")))
        EXPECT_FALSE(qobject_cast<const TEventQMLEntry*>(pEntry)->startsOrEndsThatDay());
    // Titles are escaped before the markup goes in.
    EXPECT_EQ(m_pController->getTooltipForDay(QStringLiteral("2024-03-31")),
              QStringLiteral("<u>Harvest &lt;b&gt;x&lt;/b&gt;:</u><br>\nAbout Harvest &lt;b&gt;x&lt;/b&gt;"));
    // Entries are joined in the order of the day's list, with a blank line between two and none
    // after the last.
    EXPECT_EQ(m_pController->getTooltipForDay(QStringLiteral("2024-04-01")),
              QStringLiteral("<u>Alpha Day:</u><br>\nAbout Alpha Day<br><br>\n<u>Moon Day:</u><br>\nAbout Moon Day"
                             "<br><br>\n<u>Harvest &lt;b&gt;x&lt;/b&gt;:</u><br>\nAbout Harvest &lt;b&gt;x&lt;/b&gt;"));
    // QString compares null and empty as equal, so either passes for a day without entries.
    EXPECT_EQ(m_pController->getTooltipForDay(QStringLiteral("2024-04-03")), QString());

    // The view: the month of the world's today, with its days and their entries.
    QQuickItem* pDialog = m_pController->dialogItem();
    EXPECT_EQ(findItem(pDialog, QStringLiteral("captionText"))->property("text").toString(),
              englishText("calendar_caption"));
    EXPECT_EQ(findItem(pDialog, QStringLiteral("monthText"))->property("text").toString(),
              QStringLiteral("March 2024"));
    // The lookup takes two steps: the item named by the date, then the day's own item inside it,
    // whose properties are read below.
    QQuickItem* pToday = findItem(findItem(pDialog, QStringLiteral("day-2024-03-31")), QStringLiteral("calendarDay"));
    ASSERT_NE(pToday, nullptr);
    EXPECT_TRUE(pToday->property("isToday").toBool());
    EXPECT_FALSE(pToday->property("seasonalTooltip").toString().isEmpty());
    EXPECT_EQ(findItem(pToday, QStringLiteral("entryText"))->property("text").toString(),
              QStringLiteral("Harvest <b>x</b>"));
    // The view shows the raw title, as plain text prints the tags literally. The tooltip is
    // markup, and so it needs the escaping checked above.
    EXPECT_EQ(findItem(pToday, QStringLiteral("entryText"))->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_TRUE(findItem(pToday, QStringLiteral("seasonalIcon"))->isVisible());
    // February 2024 lies before the first month: its days have nothing.
    QQuickItem* pBefore = findItem(findItem(pDialog, QStringLiteral("day-2024-02-26")), QStringLiteral("calendarDay"));
    // 26 February 2024 is the Monday of the week that holds 1 March, so the March page still has
    // an item for it.
    ASSERT_NE(pBefore, nullptr);
    EXPECT_FALSE(pBefore->property("isVisibleMonth").toBool());
    EXPECT_TRUE(findItem(pDialog, QStringLiteral("serverSaveText"))
                    ->property("text")
                    .toString()
                    .contains(m_pController->currentTimeServer()));
    // Any text contains the empty string, so the check above says something only if the time is
    // not empty.
    EXPECT_FALSE(m_pController->currentTimeServer().isEmpty());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("calendar-march"));

    clickItem(findItem(pDialog, QStringLiteral("nextMonthButton")));
    EXPECT_EQ(findItem(pDialog, QStringLiteral("monthText"))->property("text").toString(),
              QStringLiteral("April 2024"));
    QQuickItem* pFirstOfApril = findItem(findItem(pDialog, QStringLiteral("day-2024-04-01")),
                                         QStringLiteral("calendarDay"));
    ASSERT_NE(pFirstOfApril, nullptr);
    // The star marks an entry that starts or ends that day. Harvest had none on 31 March, where it
    // was neither.
    EXPECT_EQ(findItem(pFirstOfApril, QStringLiteral("entryText"))->property("text").toString(),
              QStringLiteral("* Alpha Day"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("calendar-april"));
}

// Forever spans some 7,100 years. Building entries day by day over the event itself would make
// millions of objects, so its span has to be cut to the calendar first.
TEST_F(CalendarDialogTest, AnEventOfManyYearsMakesEntriesOnlyForTheDaysShown)
{
    m_pStorage->onEventsUpdated({calendarEvent(QDate(1900, 1, 1), QDate(9000, 1, 1), QStringLiteral("Forever"), 0),
                                 calendarEvent(QDate(2024, 4, 5), QDate(2024, 4, 1), QStringLiteral("Backwards"), 0)});
    m_pController->showDialog();
    // The map is sorted by key, and dates written year first sort as text in the order of time, so
    // the first and last keys are the calendar's ends.
    const QVariantMap days = m_pController->eventsMap();
    // Both ends count: 364 days lie between them, which makes 365 keys.
    EXPECT_EQ(days.size(), QDate(2024, 3, 1).daysTo(QDate(2025, 2, 28)) + 1);
    EXPECT_EQ(days.firstKey(), QStringLiteral("2024-03-01"));
    EXPECT_EQ(days.lastKey(), QStringLiteral("2025-02-28"));
    // Neither end lies in the calendar: no day is its first or last.
    EXPECT_FALSE(entriesOn("2024-03-01").value(0)->startsOrEndsThatDay());
    // 3 April lies between the two dates of Backwards, so a span with its ends swapped would give
    // a second entry here.
    EXPECT_EQ(entriesOn("2024-04-03").size(), 1) << "a start after the end gives no day";
}

TEST_F(CalendarDialogTest, ClosingDeletesTheEntriesAndEachOpeningBuildsFreshOnes)
{
    m_pStorage->onEventsUpdated({calendarEvent(QDate(2024, 4, 1), QDate(2024, 4, 1), QStringLiteral("Moon Day"), 1)});
    QSignalSpy closed(m_pController.get(), &TCalendarDialogController::dialogClosed);
    // The start screen's calendar button.
    m_pController->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(85));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pController));
    // A QPointer turns null when its object is deleted, which lets the test see the end of the
    // entry without touching freed memory. value(0) gives null on an empty list.
    const QPointer<TEventQMLEntry> pFirst = entriesOn("2024-04-01").value(0);
    ASSERT_FALSE(pFirst.isNull());

    // Opening while open closes the item that shows the old entries first.
    m_pStorage->onEventsUpdated({calendarEvent(QDate(2024, 4, 2), QDate(2024, 4, 2), QStringLiteral("Sun Day"), 1)});
    m_pController->showDialog();
    // Without this the old entry could still be waiting for its deletion when the next line looks.
    deleteLaterNow();
    EXPECT_TRUE(pFirst.isNull());
    EXPECT_EQ(closed.count(), 1);
    // The second update replaced the schedule, so Moon Day is gone from the new entries.
    EXPECT_TRUE(entriesOn("2024-04-01").isEmpty());
    const QPointer<TEventQMLEntry> pSecond = entriesOn("2024-04-02").value(0);
    ASSERT_FALSE(pSecond.isNull());
    // A view item still bound to a deleted entry would show itself by warnings from QML.
    EXPECT_TRUE(takeQmlWarnings().isEmpty());

    // Other actions leave the calendar alone.
    m_pController->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(86));
    EXPECT_EQ(closed.count(), 1);

    QTest::keyClick(&window(), Qt::Key_Escape);
    deleteLaterNow();
    EXPECT_EQ(closed.count(), 2);
    EXPECT_EQ(m_pController->dialogItem(), nullptr);
    EXPECT_TRUE(pSecond.isNull());
    // The map is emptied along with the entries, so it keeps no pointers to deleted objects.
    EXPECT_TRUE(m_pController->eventsMap().isEmpty());

    // The close button is the third way to close, after reopening and Escape, and it raises the
    // signal once like the others.
    m_pController->showDialog();
    clickItem(findItem(m_pController->dialogItem(), QStringLiteral("closeButton")));
    EXPECT_EQ(closed.count(), 3);
    EXPECT_EQ(m_pController->dialogItem(), nullptr);
}

// A null storage is accepted: the dialog still opens, and it has no days at all instead of days
// with empty lists.
TEST_F(CalendarDialogTest, WithoutAStorageTheCalendarIsEmpty)
{
    TCalendarDialogController calendar(m_pClock, nullptr, &engine(), m_pDialogPlaceholder);
    calendar.showDialog();
    EXPECT_TRUE(marok::gamewindow::test::dialogShows(calendar));
    EXPECT_TRUE(calendar.eventsMap().isEmpty());
    EXPECT_EQ(calendar.getTooltipForDay(QStringLiteral("2024-03-31")), QString());
}

}  // namespace calendardialog_test
