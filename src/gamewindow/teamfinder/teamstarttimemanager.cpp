/*
 * Keeps a team's start time as seconds since the epoch, with 0 for none, and next to it a separate
 * flag for an immediate start. getStartTime folds both into one number, while the date and time
 * texts, hour and minute read only the stored time. Changes are announced with timeChanged.
 */
#include "gamewindow/teamfinder/teamstarttimemanager.h"

#include "shared/clock/clockservice.h"
#include "uihelpers/texts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>

namespace marok::teamfinder {

namespace {

QString teamStartTimeNotSelectedText()
{
    return qtTrId("teamfinder_not_time_selected");
}

QDateTime teamStartLocalDateTime(quint32 startTime)
{
    return QDateTime::fromSecsSinceEpoch(startTime, Qt::LocalTime);
}

}  // namespace

// A null clock is replaced by a default one, so setTime can use it unchecked.
TTeamStartTimeManager::TTeamStartTimeManager(std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pClockService(pClockService ? std::move(pClockService) : std::make_shared<::shared::TClockService>())
{
}

TTeamStartTimeManager::~TTeamStartTimeManager() = default;

QString TTeamStartTimeManager::localDateString() const
{
    if (m_startTime == 0)
        return teamStartTimeNotSelectedText();
    return QLocale().toString(teamStartLocalDateTime(m_startTime), QStringLiteral("ddd yyyy-MM-dd"));
}

QString TTeamStartTimeManager::localTimeString() const
{
    return m_startTime == 0 ? teamStartTimeNotSelectedText() : marok::uihelpers::dayDateTimeText(m_startTime);
}

QString TTeamStartTimeManager::serverTimeString() const
{
    return m_startTime == 0 ? teamStartTimeNotSelectedText() : marok::uihelpers::serverDayDateTimeText(m_startTime);
}

// -1 stands for no time, since 0 is the hour of midnight.
int TTeamStartTimeManager::hour() const
{
    return m_startTime == 0 ? -1 : teamStartLocalDateTime(m_startTime).time().hour();
}

int TTeamStartTimeManager::minute() const
{
    return m_startTime == 0 ? -1 : teamStartLocalDateTime(m_startTime).time().minute();
}

void TTeamStartTimeManager::setStartImmediately(bool startImmediately)
{
    if (startImmediately == m_startImmediately)
        return;
    m_startImmediately = startImmediately;
    Q_EMIT timeChanged();
}

quint32 TTeamStartTimeManager::getStartTime() const
{
    // The flag wins but leaves the stored time alone, so switching it off brings that time back.
    return m_startImmediately ? 1u : m_startTime;
}

void TTeamStartTimeManager::setStartTime(quint32 startTime)
{
    // 1 is the number getStartTime gives for an immediate start, not a moment to keep.
    const quint32 stored = startTime == 1 ? 0 : startTime;
    if (stored == m_startTime)
        return;
    m_startTime = stored;
    Q_EMIT timeChanged();
}

void TTeamStartTimeManager::setTime(int hour, int minute)
{
    if (hour < 0 || minute < 0) {
        m_startTime = 0;
    } else {
        const QDateTime now = m_pClockService->currentDateTime().toLocalTime();
        const QTime timeOfDay(hour, minute);
        // A time already past today means tomorrow: at 20:00, 19:30 is set for the next day and
        // 20:30 for today. Stepping the date, not the seconds, keeps the clock time across a
        // daylight-saving change.
        const QDate day = timeOfDay < now.time() ? now.date().addDays(1) : now.date();
        m_startTime = static_cast<quint32>(QDateTime(day, timeOfDay, Qt::LocalTime).toSecsSinceEpoch());
    }
    Q_EMIT timeChanged();
}

}  // namespace marok::teamfinder
