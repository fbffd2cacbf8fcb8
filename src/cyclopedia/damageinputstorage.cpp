/*
 * Turns the hits a player takes into session totals, recent figures and a graph. addDamageTaken
 * books a hit into the session figures and the raw event list without emitting a signal. update,
 * driven by the clock it is passed, rebuilds the recent figures from that list, advances the
 * per-second window and then emits, with the graph on its own slower interval. The session sources
 * stay sorted by name because addDamageTaken searches them by bisection, so the top list is a
 * separate copy.
 */
#include "cyclopedia/damageinputstorage.h"

#include "cyclopedia/analysersetting.h"
#include "shared/json/jsonvalidators.h"

#include <QJsonObject>

#include <algorithm>

namespace marok::cyclopedia {

namespace {

const QString DAMAGE_INPUT_SHOW_SESSION_VALUES = QStringLiteral("showSessionValues");
const QString DAMAGE_INPUT_SHOW_GRAPH = QStringLiteral("showDamageGraph");
const QString DAMAGE_INPUT_SHOW_TYPES = QStringLiteral("showDamageTypes");
const QString DAMAGE_INPUT_SHOW_SOURCES = QStringLiteral("showDamageSources");
constexpr ::shared::TMilliseconds DAMAGE_INPUT_DATA_INTERVAL = 401;
constexpr ::shared::TMilliseconds DAMAGE_INPUT_RECENT_GRAPH_INTERVAL = 4000;
constexpr ::shared::TMilliseconds DAMAGE_INPUT_SESSION_GRAPH_INTERVAL = 30000;

// Largest total first; equal totals by name.
bool dealtMoreDamage(const TDamageSource& left, const TDamageSource& right)
{
    return left.total != right.total ? left.total > right.total : left.name < right.name;
}

// With ordered set, a new type goes before the first larger one: adding type 3 to types 1 and 5
// gives 1, 3, 5. Otherwise it goes to the end, which keeps the order of first appearance.
void addDamageOfType(TDamagePerType& perType, int type, quint32 amount, bool ordered)
{
    auto entry = std::find_if(perType.begin(), perType.end(), [type](const auto& pair) { return pair.first == type; });
    if (entry != perType.end()) {
        entry->second += amount;
        return;
    }
    const auto position = ordered
        ? std::find_if(perType.begin(), perType.end(), [type](const auto& pair) { return pair.first > type; })
        : perType.end();
    perType.insert(position, {type, amount});
}

void addDamageOfSource(TDamageSource& source, quint32 amount, int type)
{
    source.total += amount;
    source.perType[type] += amount;
}

}  // namespace

TDamageInputStorage::TDamageInputStorage(QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
    , m_graph(ANALYSER_GRAPH_POINTS, 0u)
    , m_shortWeights(createLinearWeights(15))
    , m_longWeights(createLinearWeights(900))
{
}

TDamageInputStorage::~TDamageInputStorage() = default;

QString TDamageInputStorage::getKey() const
{
    return QStringLiteral("damageinputanalyser");
}

QJsonObject TDamageInputStorage::toJson() const
{
    return {{DAMAGE_INPUT_SHOW_SESSION_VALUES, m_showSessionValues},
            {DAMAGE_INPUT_SHOW_GRAPH, m_showDamageGraph},
            {DAMAGE_INPUT_SHOW_TYPES, m_showDamageTypes},
            {DAMAGE_INPUT_SHOW_SOURCES, m_showDamageSources}};
}

// Writes the fields directly, so unlike the setters it emits no signal.
void TDamageInputStorage::fromJson(const QJsonObject& section)
{
    m_showSessionValues = ::shared::readJsonBool(section, DAMAGE_INPUT_SHOW_SESSION_VALUES, false);
    m_showDamageGraph = ::shared::readJsonBool(section, DAMAGE_INPUT_SHOW_GRAPH, true);
    m_showDamageTypes = ::shared::readJsonBool(section, DAMAGE_INPUT_SHOW_TYPES, true);
    m_showDamageSources = ::shared::readJsonBool(section, DAMAGE_INPUT_SHOW_SOURCES, true);
}

void TDamageInputStorage::addDamageTaken(const TDamageTakenEvent& event)
{
    m_sessionTotal += event.amount;
    m_window.current() += event.amount;
    // The peak is compared after the hit has joined the current sample, so hits of 30 and 50 in
    // one sample count as 80.
    m_peakSecond = std::max(m_peakSecond, m_window.current());
    m_events.push_back(event);
    addDamageOfType(m_sessionPerType, event.damageType, event.amount, true);
    // The bisection relies on the sources being sorted by name, and inserting at the position it
    // returns keeps them so.
    auto source = std::lower_bound(m_sessionSources.begin(), m_sessionSources.end(), event.source,
                                   [](const TDamageSource& known, const QString& name) { return known.name < name; });
    if (source == m_sessionSources.end() || source->name != event.source)
        source = m_sessionSources.insert(source, TDamageSource{event.source, 0, {}});
    addDamageOfSource(*source, event.amount, event.damageType);
}

// Rebuilds the recent figures from the events instead of subtracting what expired. A hit exactly
// RECENT_MILLISECONDS old still counts. Removal keeps the remaining events in order, on which the
// order of first appearance in the recent lists rests.
void TDamageInputStorage::refreshRecentFigures(const ::shared::TMilliseconds& now)
{
    const ::shared::TMilliseconds oldest = now - RECENT_MILLISECONDS;
    m_events.erase(std::remove_if(m_events.begin(), m_events.end(),
                                  [oldest](const TDamageTakenEvent& event) { return event.time < oldest; }),
                   m_events.end());
    m_recentTotal = 0;
    m_recentSources.clear();
    m_recentPerType.clear();
    for (const TDamageTakenEvent& event : m_events) {
        m_recentTotal += event.amount;
        addDamageOfType(m_recentPerType, event.damageType, event.amount, false);
        auto source = std::find_if(m_recentSources.begin(), m_recentSources.end(),
                                   [&event](const TDamageSource& known) { return known.name == event.source; });
        if (source == m_recentSources.end())
            source = m_recentSources.insert(m_recentSources.end(), TDamageSource{event.source, 0, {}});
        addDamageOfSource(*source, event.amount, event.damageType);
    }
    // Up to SHOWN_SOURCES sources stay in order of first appearance; a sixth one makes the list
    // sorted by damage and cut to five.
    if (m_recentSources.size() > SHOWN_SOURCES) {
        std::sort(m_recentSources.begin(), m_recentSources.end(), dealtMoreDamage);
        m_recentSources.resize(SHOWN_SOURCES);
    }
    if (m_sessionSources.size() <= SHOWN_SOURCES) {
        m_topSessionSources = m_sessionSources;
    } else {
        m_topSessionSources.resize(SHOWN_SOURCES);
        // Copies the largest five out and leaves m_sessionSources itself in name order, which the
        // search in addDamageTaken needs.
        std::partial_sort_copy(m_sessionSources.begin(), m_sessionSources.end(), m_topSessionSources.begin(),
                               m_topSessionSources.end(), dealtMoreDamage);
    }
}

void TDamageInputStorage::update(const ::shared::TMilliseconds& now)
{
    if (now - m_window.getLastAdvanceTime() > DAMAGE_INPUT_DATA_INTERVAL) {
        refreshRecentFigures(now);
        m_window.advance(now);
        Q_EMIT damageTakenDataChanged();
    }
    const ::shared::TMilliseconds interval = m_showSessionValues ? DAMAGE_INPUT_SESSION_GRAPH_INTERVAL
                                                                 : DAMAGE_INPUT_RECENT_GRAPH_INTERVAL;
    // Zero stands for "fill at the next update", which setDisplayMode uses. The comparison is
    // strict: in the recent view, a graph filled at 10000 is filled again from 14001 on, not at
    // 14000.
    if (m_lastGraphTime == 0 || now - m_lastGraphTime > interval) {
        fillAnalyserGraph(
            m_window, m_showSessionValues, m_shortWeights, m_longWeights, [](quint32 sample) { return sample; },
            m_graph);
        Q_EMIT damageTakenGraphChanged();
        m_lastGraphTime = now;
    }
}

// Clears the figures but keeps the display settings and m_lastGraphTime, so the graph is next
// filled when it was due anyway. The signals let the views show the zeros at once.
void TDamageInputStorage::reset()
{
    m_sessionTotal = 0;
    m_recentTotal = 0;
    m_peakSecond = 0;
    // The window keeps its time: the next refresh comes when it would have come.
    m_window.clear();
    std::fill(m_graph.begin(), m_graph.end(), 0u);
    m_events.clear();
    m_sessionPerType.clear();
    m_recentPerType.clear();
    m_sessionSources.clear();
    m_topSessionSources.clear();
    m_recentSources.clear();
    Q_EMIT damageTakenDataChanged();
    Q_EMIT damageTakenGraphChanged();
}

void TDamageInputStorage::setDisplayMode(bool showSessionValues)
{
    if (!changeAnalyserSetting(m_showSessionValues, showSessionValues))
        return;
    // The old points belong to the other view, so they are zeroed, and clearing the time makes the
    // next update fill the graph without waiting for the interval.
    std::fill(m_graph.begin(), m_graph.end(), 0u);
    m_lastGraphTime = 0;
    Q_EMIT configurationChangedFromUserInput();
    Q_EMIT damageTakenDataChanged();
    Q_EMIT damageTakenGraphChanged();
}

// Takes the member itself by reference and reports only a changed setting; the figures do not
// depend on these flags, so no data signal follows.
void TDamageInputStorage::changeFlag(bool& flag, bool value)
{
    if (changeAnalyserSetting(flag, value))
        Q_EMIT configurationChangedFromUserInput();
}

void TDamageInputStorage::setShowDamageGraph(bool show)
{
    changeFlag(m_showDamageGraph, show);
}

void TDamageInputStorage::setShowDamageTypes(bool show)
{
    changeFlag(m_showDamageTypes, show);
}

void TDamageInputStorage::setShowDamageSources(bool show)
{
    changeFlag(m_showDamageSources, show);
}

}  // namespace marok::cyclopedia
