/*
 * Turns the storage's events into entry objects grouped by day key, in one map for ordinary and
 * one for seasonal events, and serves both maps to the calendar view. Opening closes any open
 * item, fills the maps and then creates the item; closing destroys the item before the entries it
 * reads. The controller alone deletes the entries. Dates shown and compared are the game world's,
 * taken from the clock service.
 */
#include "gamewindow/news/calendardialogcontroller.h"
#include "gamewindow/framework/serverdatetime.h"

#include "game/gameactionrouter.h"
#include "gameactions/gameaction.h"
#include "news/events/eventqmlentry.h"
#include "news/events/eventsstorage.h"
#include "shared/clock/clockservice.h"
#include "uihelpers/texts.h"

#include <QtDebug>

#include <algorithm>

namespace marok::gamewindow {

namespace calendardialog {

// Counted from the current month, so twelve months show: on 15 March 2024 the range is 1 March
// 2024 to 28 February 2025.
constexpr int CALENDAR_MONTHS_AHEAD = 11;

// The world's date of a moment (UTC's on a machine without the zone data).
QDate serverDateOf(const QDateTime& moment)
{
    return moment.toTimeZone(serverTimeZoneOrUtc()).date();
}

QList<QObject*> entriesOf(const QVariantMap& map, const QString& dayKey)
{
    // An unknown day gives an empty list, so callers need no check of their own.
    return map.value(dayKey).value<QList<QObject*>>();
}

void appendEntry(QVariantMap& map, const QString& dayKey, QObject* pEntry)
{
    // The map holds the list by value inside a QVariant: it is copied out, extended and stored
    // again, as appending to the copy alone would change nothing in the map.
    QList<QObject*> entries = entriesOf(map, dayKey);
    entries.append(pEntry);
    map.insert(dayKey, QVariant::fromValue(entries));
}

void sortEntries(QVariantMap& map)
{
    for (auto day = map.begin(); day != map.end(); ++day) {
        QList<QObject*> entries = day.value().value<QList<QObject*>>();
        std::sort(entries.begin(), entries.end(), news::eventEntryObjectComesBefore);
        day.value() = QVariant::fromValue(entries);
    }
}

void deleteEntries(QVariantMap& map)
{
    for (const QVariant& day : qAsConst(map)) {
        // Later, as an item that still shows an entry may read it until it is gone itself.
        for (QObject* pEntry : day.value<QList<QObject*>>())
            pEntry->deleteLater();
    }
    // The deletions wait for the event loop, but the pointers must go from the map now, so that no
    // later lookup hands out a dying entry.
    map.clear();
}

// Titles and descriptions come from the web service: escaped before the markup goes in.
QString tooltipOf(const QList<QObject*>& entries)
{
    QString tooltip;
    for (const QObject* pObject : entries) {
        const auto* pEntry = qobject_cast<const news::TEventQMLEntry*>(pObject);
        if (pEntry == nullptr)
            continue;
        if (!tooltip.isEmpty())
            tooltip += QStringLiteral("<br><br>\n");
        tooltip += QStringLiteral("<u>%1:</u><br>\n%2")
                       .arg(pEntry->title().toHtmlEscaped(), pEntry->description().toHtmlEscaped());
    }
    // Stays empty for a day without entries.
    return tooltip;
}

}  // namespace calendardialog

const QUrl TCalendarDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/CalendarDialog.qml"));
const QString TCalendarDialogController::DAY_KEY_FORMAT = QStringLiteral("yyyy-MM-dd");

TCalendarDialogController::TCalendarDialogController(std::shared_ptr<::shared::IClockService> pClock,
                                                     std::shared_ptr<news::TEventsStorage> pEventsStorage,
                                                     QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pClock(std::move(pClock))
    , m_pEventsStorage(std::move(pEventsStorage))
{
}

TCalendarDialogController::~TCalendarDialogController()
{
    // The item goes before the entries, the same order as in closeDialog.
    destroyDialogItem();
    clearMaps();
}

QString TCalendarDialogController::currentTimeServer() const
{
    return m_pClock ? uihelpers::serverDateTimeText(m_pClock->currentDateTime()) : QString();
}

QDate TCalendarDialogController::todayDateServer() const
{
    // Without a clock the machine's local date stands in, so the range stays valid.
    return m_pClock ? calendardialog::serverDateOf(m_pClock->currentDateTime()) : QDate::currentDate();
}

QDate TCalendarDialogController::minimumDate() const
{
    const QDate today = todayDateServer();
    return QDate(today.year(), today.month(), 1);
}

QDate TCalendarDialogController::maximumDate() const
{
    // addMonths shortens a day the target month lacks (31 March plus eleven months is 28
    // February), which does no harm, as only the year and month are used here.
    const QDate lastMonth = todayDateServer().addMonths(calendardialog::CALENDAR_MONTHS_AHEAD);
    return QDate(lastMonth.year(), lastMonth.month(), lastMonth.daysInMonth());
}

QList<QObject*> TCalendarDialogController::seasonalEntries(const QString& dayKey) const
{
    return calendardialog::entriesOf(m_seasonalEventsMap, dayKey);
}

void TCalendarDialogController::createDialogItem()
{
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

void TCalendarDialogController::showDialog()
{
    // The open item shows entries that the rebuild deletes: it goes first.
    if (dialogItem() != nullptr)
        closeDialog();
    // The item must come after the maps: eventsMap is a constant property without a change signal,
    // so a view created earlier would keep the old contents.
    buildMaps();
    createDialogItem();
    TDialogControllerBase::showDialog();
}

void TCalendarDialogController::closeDialog()
{
    // Listeners to dialogClosed still find the maps filled; the entries are released last.
    destroyDialogItem();
    Q_EMIT dialogClosed();
    clearMaps();
}

void TCalendarDialogController::closeButtonClicked()
{
    closeDialog();
}

QString TCalendarDialogController::getTooltipForDay(const QString& DateString) const
{
    return calendardialog::tooltipOf(calendardialog::entriesOf(m_eventsMap, DateString));
}

QString TCalendarDialogController::getSeasonalTooltipForDay(const QString& DateString) const
{
    return calendardialog::tooltipOf(calendardialog::entriesOf(m_seasonalEventsMap, DateString));
}

void TCalendarDialogController::handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    if (pGameAction && pGameAction->getType() == OPEN_CALENDAR_ACTION)
        showDialog();
}

void TCalendarDialogController::buildMaps()
{
    // Cleared before the storage is checked, so a calendar without storage shows no leftover
    // entries.
    clearMaps();
    if (!m_pEventsStorage)
        return;
    // Only the days the calendar can show: an event spanning years must not make millions of
    // entries.
    const QDate firstShown = minimumDate();
    const QDate lastShown = maximumDate();
    for (const news::TEventInformation& event : m_pEventsStorage->events()) {
        // An invalid date compares lower than every valid one: a missing start would otherwise be
        // taken for the first shown day.
        if (!event.startDate.isValid() || !event.endDate.isValid())
            continue;
        // An event from 20 February to 3 March, seen in March, gets entries for 1, 2 and 3 March.
        // One wholly outside the range ends with first after last, and the loop does not run.
        const QDate first = std::max(event.startDate, firstShown);
        const QDate last = std::min(event.endDate, lastShown);
        for (QDate day = first; day <= last; day = day.addDays(1)) {
            const QString key = day.toString(DAY_KEY_FORMAT);
            if (event.isSeasonal) {
                calendardialog::appendEntry(m_seasonalEventsMap, key, new news::TEventQMLEntry(event, false));
            } else {
                // Compared with the event's own dates, not the clamped ones: in a view starting on
                // 1 March, an event running since 20 February is not marked as starting that day.
                const bool startsOrEnds = day == event.startDate || day == event.endDate;
                calendardialog::appendEntry(m_eventsMap, key, new news::TEventQMLEntry(event, startsOrEnds));
            }
        }
    }
    // Sorted once at the end, when every day's list is complete.
    calendardialog::sortEntries(m_eventsMap);
    calendardialog::sortEntries(m_seasonalEventsMap);
}

void TCalendarDialogController::clearMaps()
{
    calendardialog::deleteEntries(m_eventsMap);
    calendardialog::deleteEntries(m_seasonalEventsMap);
}

std::unique_ptr<TCalendarPart> createCalendarPart(const TFeaturePartContext& context,
                                                  std::shared_ptr<::shared::IClockService> pClock,
                                                  std::shared_ptr<news::TEventsStorage> pEventsStorage)
{
    auto pPart = std::make_unique<TCalendarPart>(std::make_unique<TCalendarDialogController>(
        std::move(pClock), std::move(pEventsStorage), context.pEngine, context.pDialogPlaceholder));
    // The router is optional; without one the calendar opens only through direct calls of
    // showDialog.
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionHandler(&pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
