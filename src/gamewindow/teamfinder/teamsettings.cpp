/*
 * Holds the editable settings of one team between the form and a stored TTeamParameters:
 * setFromParameters fills the fields, the text setters change them, validationErrors checks them
 * and toParameters writes them back. Level 0 means no bound, while size and free slots use a
 * marker value of their own for not set. The start time lives in the time manager, which has its
 * own signal; changed() covers the other fields.
 */
#include "gamewindow/teamfinder/teamsettings.h"

#include "teamfinder/teamfindertypes.h"

#include <QCoreApplication>

#include <algorithm>

namespace marok::teamfinder {

namespace {

constexpr int TEAM_SETTING_NOT_SET = TTeamParameters::NOT_SET;

QString teamLevelText(int level)
{
    return level == 0 ? QString() : QString::number(level);
}

QString teamCountText(int count)
{
    return count == TEAM_SETTING_NOT_SET ? QString() : QString::number(count);
}

// Empty text becomes the marker and not 0, so an emptied field differs from a typed 0. Text that
// is no number also reads as 0.
int teamCountFromText(const QString& text)
{
    return text.isEmpty() ? TEAM_SETTING_NOT_SET : static_cast<int>(text.toUInt());
}

}  // namespace

TTeamSettings::TTeamSettings(std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_startTimeManager(std::move(pClockService))
{
}

TTeamSettings::~TTeamSettings() = default;

// The single-field setters go through here. An equal value returns silently, so a form that writes
// back the text it just received does not set off another round of signals.
template <typename T>
void TTeamSettings::assign(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

QString TTeamSettings::minLevel() const
{
    return teamLevelText(m_minLevel);
}

void TTeamSettings::setMinLevel(const QString& text)
{
    assign(m_minLevel, static_cast<int>(text.toUInt()));
}

QString TTeamSettings::maxLevel() const
{
    return teamLevelText(m_maxLevel);
}

void TTeamSettings::setMaxLevel(const QString& text)
{
    assign(m_maxLevel, static_cast<int>(text.toUInt()));
}

QString TTeamSettings::teamSize() const
{
    return teamCountText(m_teamSize);
}

void TTeamSettings::setTeamSize(const QString& text)
{
    assign(m_teamSize, teamCountFromText(text));
}

QString TTeamSettings::freeSlots() const
{
    return teamCountText(m_freeSlots);
}

void TTeamSettings::setFreeSlots(const QString& text)
{
    assign(m_freeSlots, teamCountFromText(text));
}

void TTeamSettings::setDruidNeeded(bool needed)
{
    assign(m_druidNeeded, needed);
}

void TTeamSettings::setKnightNeeded(bool needed)
{
    assign(m_knightNeeded, needed);
}

void TTeamSettings::setPaladinNeeded(bool needed)
{
    assign(m_paladinNeeded, needed);
}

void TTeamSettings::setSorcererNeeded(bool needed)
{
    assign(m_sorcererNeeded, needed);
}

void TTeamSettings::setIncludeParty(bool include)
{
    assign(m_includeParty, include);
}

QStringList TTeamSettings::validationErrors(quint32 memberCount) const
{
    QStringList errors;
    // A maximum of 0 is open and passes with any minimum: 50 and 0 is fine, 50 and 40 is an error.
    if (m_maxLevel != 0 && m_maxLevel < m_minLevel)
        errors << qtTrId("teamfinder_levelrange_error");
    const bool sizeSet = m_teamSize != TEAM_SETTING_NOT_SET;
    // At least one slot counts as taken even with no members: size 5 with 4 free passes (5 < 4 + 1
    // is false), with 5 free it fails. 64 bits keep the sum from wrapping.
    if (sizeSet && m_freeSlots != TEAM_SETTING_NOT_SET
        && qint64(m_teamSize) < qint64(m_freeSlots) + std::max<qint64>(memberCount, 1))
        errors << qtTrId("teamfinder_freespots_error");
    if (!m_startTimeManager.startImmediately() && m_startTimeManager.getStartTime() == 0)
        errors << qtTrId("teamfinder_starttime_error");
    if (sizeSet && quint32(m_teamSize) < memberCount)
        errors << qtTrId("teamfinder_teamsize_error");
    return errors;
}

void TTeamSettings::setFromParameters(const TTeamParameters& parameters)
{
    // The fields are set directly and not through assign, which would signal for each one while
    // the rest still hold old values.
    m_minLevel = parameters.MinLevel;
    m_maxLevel = parameters.MaxLevel;
    const auto wanted = [&parameters](quint8 vocation) { return parameters.Vocations.count(vocation) != 0; };
    m_druidNeeded = wanted(4);
    m_knightNeeded = wanted(1);
    m_paladinNeeded = wanted(2);
    m_sorcererNeeded = wanted(3);
    m_teamSize = parameters.TeamSize;
    m_freeSlots = parameters.FreeSlots;
    m_startTimeManager.setStartTime(parameters.StartTime);
    // An edited team keeps its setting; the server's team data never carries one, so it reads
    // false there.
    m_includeParty = parameters.IncludeParty;
    Q_EMIT changed();
}

void TTeamSettings::toParameters(TTeamParameters& parameters) const
{
    parameters.MinLevel = static_cast<quint16>(m_minLevel);
    parameters.MaxLevel = static_cast<quint16>(m_maxLevel);
    parameters.TeamSize = static_cast<quint16>(m_teamSize);
    parameters.FreeSlots = static_cast<quint16>(m_freeSlots);
    // Cleared first, as the target may still hold vocations that are now switched off.
    parameters.Vocations.clear();
    if (m_druidNeeded)
        parameters.Vocations.insert(4);
    if (m_knightNeeded)
        parameters.Vocations.insert(1);
    if (m_paladinNeeded)
        parameters.Vocations.insert(2);
    if (m_sorcererNeeded)
        parameters.Vocations.insert(3);
    parameters.StartTime = m_startTimeManager.getStartTime();
    parameters.IncludeParty = m_includeParty;
}

}  // namespace marok::teamfinder
