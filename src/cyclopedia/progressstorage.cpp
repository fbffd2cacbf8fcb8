/*
 * Feeds two trackers, one for base and one for received experience, and turns the latter into
 * graph points. Time arrives through update, either per frame or ahead of a gain, and changes are
 * announced by signal. The four display settings live beside this and are saved and loaded under
 * fixed keys; their setters share one path that announces user changes.
 */
#include "cyclopedia/progressstorage.h"

#include "cyclopedia/analysersampling.h"
#include "cyclopedia/analysersetting.h"
#include "cyclopedia/experiencechangetracker.h"
#include "shared/json/jsonvalidators.h"

#include <QJsonObject>
#include <QVector2D>

#include <algorithm>

namespace marok::cyclopedia {

namespace {

// Writing and reading share these names, so a renamed key no longer finds values saved under the
// old one.
const QString PROGRESS_GAUGE_VISIBLE = QStringLiteral("desiredExperienceGaugeVisible");
const QString PROGRESS_GAUGE_TARGET = QStringLiteral("experienceGaugeTargetValue");
const QString PROGRESS_GRAPH_VISIBLE = QStringLiteral("desiredXPGraphVisible");
const QString PROGRESS_SHOW_BASE_XP = QStringLiteral("showBaseXp");
// At a minute per point, 61 points span 60 minutes from first to last.
constexpr int PROGRESS_MAXIMUM_GRAPH_POINTS = 61;

}  // namespace

TProgressStorage::TProgressStorage(QObject* pParent)
    : marok::config::ICharacterConfigurationBase(pParent)
    , m_pActualTracker(std::make_shared<TExperienceChangeTracker>())
    , m_pBaseTracker(std::make_shared<TExperienceChangeTracker>())
{
}

TProgressStorage::~TProgressStorage() = default;

QString TProgressStorage::getKey() const
{
    return QStringLiteral("xpanalyser");
}

QJsonObject TProgressStorage::toJson() const
{
    return {{PROGRESS_GAUGE_VISIBLE, m_desiredExperienceGaugeVisible},
            {PROGRESS_GAUGE_TARGET, m_experienceGaugeTargetValue},
            {PROGRESS_GRAPH_VISIBLE, m_desiredXPGraphVisible},
            {PROGRESS_SHOW_BASE_XP, m_showBaseXp}};
}

void TProgressStorage::fromJson(const QJsonObject& section)
{
    // Loading assigns the members directly, so it does not announce a user change. The last
    // argument of each read equals the member's initial value.
    m_desiredExperienceGaugeVisible = ::shared::readJsonBool(section, PROGRESS_GAUGE_VISIBLE, true);
    m_experienceGaugeTargetValue = ::shared::readJsonDouble(section, PROGRESS_GAUGE_TARGET, 0.1, 999999999.9, 100.0);
    m_desiredXPGraphVisible = ::shared::readJsonBool(section, PROGRESS_GRAPH_VISIBLE, true);
    m_showBaseXp = ::shared::readJsonBool(section, PROGRESS_SHOW_BASE_XP, false);
}

void TProgressStorage::update(const ::shared::TMilliseconds& now)
{
    // Both results are taken before the test: inside the condition, a change in the first tracker
    // would skip advancing the second and let the two drift apart.
    const bool actualChanged = m_pActualTracker->advance(now);
    const bool baseChanged = m_pBaseTracker->advance(now);
    if (actualChanged || baseChanged)
        Q_EMIT experienceDataChanged();
}

void TProgressStorage::reset()
{
    m_pActualTracker->reset();
    m_pBaseTracker->reset();
    Q_EMIT experienceDataChanged();
    Q_EMIT experienceDataReset();
}

void TProgressStorage::onExperienceGained(quint64 base, quint64 actual, const ::shared::TMilliseconds& now)
{
    // The trackers move to the present first, so the gain is counted at its own time and not at
    // that of the last frame.
    update(now);
    m_pBaseTracker->add(base);
    m_pActualTracker->add(actual);
    Q_EMIT experienceDataChanged();
}

bool TProgressStorage::fillGraphValues(QVariantList& points, quint64& chartMaximum) const
{
    if (points.isEmpty())
        return false;
    const int count = std::min<int>(points.size(), PROGRESS_MAXIMUM_GRAPH_POINTS);
    const float x0 = points.front().value<QVector2D>().x();
    double largest = 0.0;
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        // The newest point ends 1 place before the end and each older one 60 places further back:
        // with 61 points, i = 60 gives 1, i = 59 gives 61 and i = 0 gives 3601.
        const std::size_t placesBeforeEnd = std::size_t(count - 1 - i) * 60 + 1;
        const double y = std::max(0.0, m_pActualTracker->getExperiencePerHourEndingBefore(placesBeforeEnd));
        const QVector2D point(x0 + float(i), float(y));
        if (points.at(i).value<QVector2D>() != point) {
            points[i] = point;
            changed = true;
        }
        largest = std::max(largest, y);
    }
    const quint64 maximum = quint64(adjustAnalyserChartMaximum(double(chartMaximum), largest));
    changed = changed || maximum != chartMaximum;
    chartMaximum = maximum;
    return changed;
}

// Both parameters deduce TValue, so the value must have the setting's exact type.
template <typename TValue>
void TProgressStorage::setSetting(TValue& setting, TValue value)
{
    if (changeAnalyserSetting(setting, value))
        Q_EMIT configurationChangedFromUserInput();
}

void TProgressStorage::setDesiredExperienceGaugeVisible(bool visible)
{
    setSetting(m_desiredExperienceGaugeVisible, visible);
}

void TProgressStorage::setExperienceGaugeTargetValue(double target)
{
    setSetting(m_experienceGaugeTargetValue, target);
}

void TProgressStorage::setDesiredXPGraphVisible(bool visible)
{
    setSetting(m_desiredXPGraphVisible, visible);
}

void TProgressStorage::setShowBaseXp(bool show)
{
    setSetting(m_showBaseXp, show);
}

}  // namespace marok::cyclopedia
