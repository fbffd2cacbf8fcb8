/*
 * Tracks a hunting session: its start and end, the kills by monster name and the base experience
 * display setting. Regular update calls move the end forward and limit the time and experience
 * signals, while kills are announced at once. Loading the setting emits nothing; changing it
 * through the setter does.
 */
#include "cyclopedia/huntingsessionstorage.h"

#include "cyclopedia/progressstorage.h"
#include "shared/json/jsonvalidators.h"

#include <QJsonObject>

namespace marok::cyclopedia {

namespace {

const QString HUNTING_SESSION_SHOW_BASE_XP = QStringLiteral("showBaseXp");
constexpr ::shared::TMilliseconds HUNTING_SESSION_TICK_MILLISECONDS = 1000;

}  // namespace

THuntingSessionStorage::THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage, QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
    , m_pProgressStorage(std::move(pProgressStorage))
{
}

THuntingSessionStorage::~THuntingSessionStorage() = default;

QString THuntingSessionStorage::getKey() const
{
    return QStringLiteral("huntingsessionanalyser");
}

QJsonObject THuntingSessionStorage::toJson() const
{
    return {{HUNTING_SESSION_SHOW_BASE_XP, m_showBaseXp}};
}

void THuntingSessionStorage::fromJson(const QJsonObject& section)
{
    m_showBaseXp = ::shared::readJsonBool(section, HUNTING_SESSION_SHOW_BASE_XP, false);
}

void THuntingSessionStorage::update(const ::shared::TMilliseconds& now)
{
    // A start of 0 means that no session has begun, so the first update sets it.
    if (m_sessionStart == 0)
        m_sessionStart = now;
    m_sessionEnd = now;
    // The comparison is strict: after a tick at 5000 the next is due at 6000, and an update at
    // exactly 6000 stays silent.
    if (now > m_nextTick) {
        m_nextTick = now + HUNTING_SESSION_TICK_MILLISECONDS;
        Q_EMIT sessionLengthChanged();
        Q_EMIT experienceChanged();
    }
}

void THuntingSessionStorage::addKilledMonster(const QString& name)
{
    ++m_killedMonsters[name];
    Q_EMIT killedMonstersChanged();
}

void THuntingSessionStorage::setShowBaseXp(bool show)
{
    if (show == m_showBaseXp)
        return;
    m_showBaseXp = show;
    Q_EMIT configurationChangedFromUserInput();
}

void THuntingSessionStorage::resetSession()
{
    m_sessionStart = m_nextTick;
    // Runs before the signals so that listeners read the progress after its reset.
    if (m_pProgressStorage)
        m_pProgressStorage->reset();
    m_killedMonsters.clear();
    Q_EMIT experienceChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT killedMonstersChanged();
}

}  // namespace marok::cyclopedia
