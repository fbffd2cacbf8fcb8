/*
 * Turns single hits and heals into the figures, rates and graphs of the analyser. A hit goes
 * through addImpact, which books it in the current second of its window and in the session totals,
 * then recalculates that side; the clock drives update, which refreshes both sides and the graphs
 * between hits. Damage and healing have separate windows, figures and records but share one
 * session clock, so the first hit of either kind starts the session for both. Until that hit, and
 * again after reset, update does nothing. Only the display settings and the two records are saved.
 */
#include "cyclopedia/impactstorage.h"

#include "cyclopedia/analysersetting.h"
#include "gameactions/interfaceactions.h"
#include "shared/json/jsonvalidators.h"

#include <QJsonObject>

#include <algorithm>

namespace marok::cyclopedia {

namespace {

const QString IMPACT_SHOW_SESSION_VALUES = QStringLiteral("showSessionValues");
const QString IMPACT_DPS_GAUGE_VISIBLE = QStringLiteral("desiredDpsGaugeVisible");
const QString IMPACT_DPS_GAUGE_TARGET = QStringLiteral("dpsGaugeTargetValue");
const QString IMPACT_HPS_GAUGE_VISIBLE = QStringLiteral("desiredHpsGaugeVisible");
const QString IMPACT_HPS_GAUGE_TARGET = QStringLiteral("hpsGaugeTargetValue");
const QString IMPACT_DPS_GRAPH_VISIBLE = QStringLiteral("desiredDpsGraphVisible");
const QString IMPACT_HPS_GRAPH_VISIBLE = QStringLiteral("desiredHpsGraphVisible");
const QString IMPACT_DAMAGE_TYPES_VISIBLE = QStringLiteral("desiredDamageTypesVisible");
const QString IMPACT_MAX_DAMAGE = QStringLiteral("maxDamageImpact");
const QString IMPACT_MAX_HEALING = QStringLiteral("maxHealingImpact");
constexpr ::shared::TMilliseconds IMPACT_DATA_INTERVAL = 401;
constexpr ::shared::TMilliseconds IMPACT_RECENT_GRAPH_INTERVAL = 4000;
constexpr ::shared::TMilliseconds IMPACT_SESSION_GRAPH_INTERVAL = 30000;
constexpr std::size_t IMPACT_LAST_HOUR_SECONDS = 3600;
constexpr std::size_t IMPACT_RECENT_SECONDS = 15;

double impactGaugeTarget(const QJsonObject& section, const QString& key)
{
    return ::shared::readJsonDouble(section, key, 0.1, 999999999.9, 100.0);
}

quint32 impactRecord(const QJsonObject& section, const QString& key)
{
    // The lower bound matters for the cast: a stored -1 would otherwise wrap to 4294967295, a
    // record no later hit could exceed.
    return quint32(::shared::readJsonInt(section, key, 0, 2147483647, 0));
}

// A lambda rather than a function, so that the graph's inner loop inlines it.
const auto impactTotal = [](const TImpactSample& sample) { return sample.total; };

}  // namespace

TImpactStorage::TImpactStorage(QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
    , m_damageGraph(ANALYSER_GRAPH_POINTS, 0.0)
    , m_healingGraph(ANALYSER_GRAPH_POINTS, 0.0)
    , m_shortWeights(createLinearWeights(IMPACT_RECENT_SECONDS))
    , m_longWeights(createLinearWeights(900))
{
    // Queued connections can carry the action pointer of publishGameAction only if its type is
    // registered.
    qRegisterMetaType<std::shared_ptr<marok::gameactions::IGameAction>>();
}

TImpactStorage::~TImpactStorage() = default;

QString TImpactStorage::getKey() const
{
    return QStringLiteral("impactanalyser");
}

QJsonObject TImpactStorage::toJson() const
{
    // The records are widened to qint64 because QJsonValue has no unsigned constructor; the signed
    // 64-bit type holds every quint32 value.
    return {{IMPACT_SHOW_SESSION_VALUES, m_showSessionValues},
            {IMPACT_DPS_GAUGE_VISIBLE, m_desiredDpsGaugeVisible},
            {IMPACT_DPS_GAUGE_TARGET, m_dpsGaugeTargetValue},
            {IMPACT_HPS_GAUGE_VISIBLE, m_desiredHpsGaugeVisible},
            {IMPACT_HPS_GAUGE_TARGET, m_hpsGaugeTargetValue},
            {IMPACT_DPS_GRAPH_VISIBLE, m_desiredDpsGraphVisible},
            {IMPACT_HPS_GRAPH_VISIBLE, m_desiredHpsGraphVisible},
            {IMPACT_DAMAGE_TYPES_VISIBLE, m_desiredDamageTypesVisible},
            {IMPACT_MAX_DAMAGE, qint64(m_maxDamageImpact)},
            {IMPACT_MAX_HEALING, qint64(m_maxHealingImpact)}};
}

void TImpactStorage::fromJson(const QJsonObject& section)
{
    // The fallbacks equal the members' initial values in the header, so an empty section gives the
    // settings of a new storage. No signal is emitted, and the running session is left alone.
    m_showSessionValues = ::shared::readJsonBool(section, IMPACT_SHOW_SESSION_VALUES, false);
    m_desiredDpsGaugeVisible = ::shared::readJsonBool(section, IMPACT_DPS_GAUGE_VISIBLE, true);
    m_dpsGaugeTargetValue = impactGaugeTarget(section, IMPACT_DPS_GAUGE_TARGET);
    m_desiredHpsGaugeVisible = ::shared::readJsonBool(section, IMPACT_HPS_GAUGE_VISIBLE, true);
    m_hpsGaugeTargetValue = impactGaugeTarget(section, IMPACT_HPS_GAUGE_TARGET);
    m_desiredDpsGraphVisible = ::shared::readJsonBool(section, IMPACT_DPS_GRAPH_VISIBLE, true);
    m_desiredHpsGraphVisible = ::shared::readJsonBool(section, IMPACT_HPS_GRAPH_VISIBLE, true);
    m_desiredDamageTypesVisible = ::shared::readJsonBool(section, IMPACT_DAMAGE_TYPES_VISIBLE, true);
    m_maxDamageImpact = impactRecord(section, IMPACT_MAX_DAMAGE);
    m_maxHealingImpact = impactRecord(section, IMPACT_MAX_HEALING);
}

void TImpactStorage::update(const ::shared::TMilliseconds& now)
{
    if (!m_active)
        return;
    // A time of 0 makes the refresh due at once. Hits and graph refreshes move m_lastAdvanceTime
    // too, so the interval counts from the latest advance of whatever cause: after one at 10000,
    // the figures are due once the clock has passed 10401.
    if (m_lastAdvanceTime == 0 || now - m_lastAdvanceTime > IMPACT_DATA_INTERVAL)
        onTriggerUpdateImpactData(now);
    const ::shared::TMilliseconds interval = m_showSessionValues ? IMPACT_SESSION_GRAPH_INTERVAL
                                                                 : IMPACT_RECENT_GRAPH_INTERVAL;
    // The first hit leaves m_lastGraphTime at 0, so the graphs are filled in the next frame
    // instead of one interval later.
    if (m_lastGraphTime == 0 || now - m_lastGraphTime > interval)
        onTriggerUpdateImpactGraphsValues(now);
}

void TImpactStorage::advanceWindows(const ::shared::TMilliseconds& now)
{
    // Both windows move together, so that their seconds stay aligned.
    m_damageWindow.advance(now);
    m_healingWindow.advance(now);
    m_lastAdvanceTime = now;
}

void TImpactStorage::onTriggerUpdateImpactData(const ::shared::TMilliseconds& now)
{
    // The advance comes first: recalculate counts back from the newest sample and takes the
    // session length from m_lastAdvanceTime. Without new hits the session average falls here, as
    // the same total is spread over a longer time.
    advanceWindows(now);
    recalculate(m_damageWindow, m_damage);
    recalculate(m_healingWindow, m_healing);
    Q_EMIT sessionLengthChanged();
}

void TImpactStorage::onTriggerUpdateImpactGraphsValues(const ::shared::TMilliseconds& now)
{
    advanceWindows(now);
    fillAnalyserGraph(m_damageWindow, m_showSessionValues, m_shortWeights, m_longWeights, impactTotal, m_damageGraph);
    fillAnalyserGraph(m_healingWindow, m_showSessionValues, m_shortWeights, m_longWeights, impactTotal, m_healingGraph);
    m_lastGraphTime = now;
    Q_EMIT sessionLengthChanged();
    Q_EMIT graphValuesChanged();
}

void TImpactStorage::recalculate(const TWindow& window, TImpactData& data) const
{
    const auto& samples = window.getSamples();
    data.lastHourTotal = 0;
    data.lastHourPerType.fill(0);
    data.lastFifteenSecondsTotal = 0;
    data.lastFifteenSecondsPerType.fill(0);
    // The window is set up for 4500 seconds, more than the hour summed here, so the loop counts
    // back from the newest sample and stops after 3600. The minimum covers a window with fewer
    // samples.
    const std::size_t lastHour = std::min(samples.size(), IMPACT_LAST_HOUR_SECONDS);
    for (std::size_t back = 0; back < lastHour; ++back) {
        const TImpactSample& sample = samples[samples.size() - 1 - back];
        data.lastHourTotal += sample.total;
        for (int type = 0; type < IMPACT_TYPE_COLUMNS; ++type)
            data.lastHourPerType[type] += sample.perType[type];
        // Steps 0 to 14 back are the newest fifteen seconds, so one pass serves both sums.
        if (back < IMPACT_RECENT_SECONDS) {
            data.lastFifteenSecondsTotal += sample.total;
            for (int type = 0; type < IMPACT_TYPE_COLUMNS; ++type)
                data.lastFifteenSecondsPerType[type] += sample.perType[type];
        }
    }
    // 5000 damage in 20000 ms gives 250 per second. The session length is at least 1000, which
    // rules out a division by zero and makes a lone first hit of 300 count as 300 per second.
    data.sessionAveragePerSecond = double(data.sessionTotal) / double(getSessionLength()) * 1000.0;
    data.bestSessionAveragePerSecond = std::max(data.bestSessionAveragePerSecond, data.sessionAveragePerSecond);
    data.currentPerSecond = window.weightedSumEndingBefore(m_shortWeights, 0, impactTotal);
    data.bestCurrentPerSecond = std::max(data.bestCurrentPerSecond, data.currentPerSecond);
}

void TImpactStorage::addImpact(TWindow& window, TImpactData& data, quint32& record, quint32 amount, int type,
                               const ::shared::TMilliseconds& now, bool healing)
{
    advanceWindows(now);
    // Fetched after the advance, so that the hit is booked in the second that now belongs to.
    TImpactSample& sample = window.current();
    sample.total += amount;
    // A type outside 0 to 10 must not index the arrays. It still raises the totals, so the columns
    // can add up to less than the total.
    const bool hasColumn = type >= 0 && type < IMPACT_TYPE_COLUMNS;
    if (hasColumn)
        sample.perType[type] += amount;
    // Set before recalculate, which divides by the time since this first hit.
    if (m_firstHitTime == 0)
        m_firstHitTime = now;
    data.sessionTotal += amount;
    if (hasColumn)
        data.sessionPerType[type] += amount;
    // Only the side that was hit is recalculated; the other waits for the next refresh. This
    // precedes the signals, so that their receivers read the new figures.
    recalculate(window, data);
    m_active = true;
    Q_EMIT sessionLengthChanged();
    if (healing)
        Q_EMIT healingDataChanged();
    else
        Q_EMIT damageDataChanged();
    // Strictly greater: with a record of 450, another hit of 450 announces nothing and takes no
    // screenshot. The reference leads to the member of the side that was hit, which is written
    // before the signals go out.
    if (amount > record) {
        record = amount;
        Q_EMIT allTimeMaxChanged();
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionTakeAutomaticScreenshot>(
            healing ? HEALING_RECORD_SCREENSHOT_KIND : DAMAGE_RECORD_SCREENSHOT_KIND));
    }
}

void TImpactStorage::addDamage(quint32 amount, int damageType, const ::shared::TMilliseconds& now)
{
    addImpact(m_damageWindow, m_damage, m_maxDamageImpact, amount, damageType, now, false);
}

void TImpactStorage::addHealing(quint32 amount, const ::shared::TMilliseconds& now)
{
    addImpact(m_healingWindow, m_healing, m_maxHealingImpact, amount, IMPACT_HEALING_TYPE, now, true);
}

void TImpactStorage::reset()
{
    // The best rates go with the rest of the session, while the all-time records stay until
    // resetAllTimeMax.
    m_damage = {};
    m_healing = {};
    std::fill(m_damageGraph.begin(), m_damageGraph.end(), 0.0);
    std::fill(m_healingGraph.begin(), m_healingGraph.end(), 0.0);
    // The samples go as well: a session clock younger than the windows would keep them otherwise.
    m_damageWindow.reset();
    m_healingWindow.reset();
    // The next hit finds 0 here and starts a new session; until then getSessionLength yields its
    // minimum.
    m_firstHitTime = 0;
    m_lastAdvanceTime = 0;
    m_lastGraphTime = 0;
    m_active = false;
    Q_EMIT damageDataChanged();
    Q_EMIT healingDataChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT graphValuesChanged();
}

void TImpactStorage::resetAllTimeMax()
{
    m_maxDamageImpact = 0;
    m_maxHealingImpact = 0;
    Q_EMIT allTimeMaxChanged();
}

::shared::TMilliseconds TImpactStorage::getSessionLength() const
{
    // A first hit at 50000 and a last advance at 50400 are 400 ms apart and count as 1000.
    return std::max<::shared::TMilliseconds>(1000, m_lastAdvanceTime - m_firstHitTime);
}

::shared::TMilliseconds TImpactStorage::getDisplayedSessionLength() const
{
    return std::max<::shared::TMilliseconds>(15000, getSessionLength());
}

void TImpactStorage::setDisplayMode(bool showSessionValues)
{
    if (!changeAnalyserSetting(m_showSessionValues, showSessionValues))
        return;
    // The old points belong to the other view. With m_lastGraphTime at 0, the next update of an
    // active session refills the graphs at once; without a session they stay at zero.
    std::fill(m_damageGraph.begin(), m_damageGraph.end(), 0.0);
    std::fill(m_healingGraph.begin(), m_healingGraph.end(), 0.0);
    m_lastGraphTime = 0;
    Q_EMIT configurationChangedFromUserInput();
    Q_EMIT damageDataChanged();
    Q_EMIT graphValuesChanged();
}

// A non-const reference binds only to its exact type, so the member passed in selects this
// overload or the one for double.
void TImpactStorage::changeSetting(bool& setting, bool value)
{
    if (changeAnalyserSetting(setting, value))
        Q_EMIT configurationChangedFromUserInput();
}

void TImpactStorage::changeSetting(double& setting, double value)
{
    if (changeAnalyserSetting(setting, value))
        Q_EMIT configurationChangedFromUserInput();
}

void TImpactStorage::setDesiredDpsGaugeVisible(bool visible)
{
    changeSetting(m_desiredDpsGaugeVisible, visible);
}

void TImpactStorage::setDpsGaugeTargetValue(double target)
{
    changeSetting(m_dpsGaugeTargetValue, target);
}

void TImpactStorage::setDesiredHpsGaugeVisible(bool visible)
{
    changeSetting(m_desiredHpsGaugeVisible, visible);
}

void TImpactStorage::setHpsGaugeTargetValue(double target)
{
    changeSetting(m_hpsGaugeTargetValue, target);
}

void TImpactStorage::setDesiredDpsGraphVisible(bool visible)
{
    changeSetting(m_desiredDpsGraphVisible, visible);
}

void TImpactStorage::setDesiredHpsGraphVisible(bool visible)
{
    changeSetting(m_desiredHpsGraphVisible, visible);
}

void TImpactStorage::setDesiredDamageTypesVisible(bool visible)
{
    changeSetting(m_desiredDamageTypesVisible, visible);
}

}  // namespace marok::cyclopedia
