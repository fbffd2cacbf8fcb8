#pragma once

#include "config/characterconfigurationbase.h"
#include "cyclopedia/analysersampling.h"
#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QString>

#include <map>
#include <utility>
#include <vector>

namespace marok::cyclopedia {

// One hit the player took.
struct TDamageTakenEvent
{
    quint32 amount = 0;
    int damageType = 0;
    QString source;
    ::shared::TMilliseconds time = 0;
};

// What one source (a creature's or a field's name) dealt, in total and per damage type.
struct TDamageSource
{
    QString name;
    quint32 total = 0;
    std::map<int, quint32> perType;
};

// Damage per damage type, as pairs of the type and its amount.
using TDamagePerType = std::vector<std::pair<int, quint32>>;

// The damage-input analyser: the damage the player takes, per type and per source, for the
// session and for the last five minutes, with a graph of damage per second.
class TDamageInputStorage
    : public marok::config::ICharacterConfigurationBase
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    static constexpr std::size_t WINDOW_SECONDS = 4500;
    static constexpr ::shared::TMilliseconds RECENT_MILLISECONDS = 300000;
    static constexpr std::size_t SHOWN_SOURCES = 5;

    explicit TDamageInputStorage(QObject* pParent = nullptr);
    ~TDamageInputStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

    // Publishes what arrived every 401 ms; refreshes the graph every 4 s (30 s in the session view).
    void update(const ::shared::TMilliseconds& now) override;
    virtual void addDamageTaken(const TDamageTakenEvent& event);
    virtual void reset();
    virtual void setDisplayMode(bool showSessionValues);

    quint32 getSessionTotal() const { return m_sessionTotal; }
    quint32 getPeakSecond() const { return m_peakSecond; }
    quint32 getRecentTotal() const { return m_recentTotal; }
    // Ordered by type.
    const TDamagePerType& getSessionPerType() const { return m_sessionPerType; }
    // In order of first appearance.
    const TDamagePerType& getRecentPerType() const { return m_recentPerType; }
    // Ordered by name.
    const std::vector<TDamageSource>& getSessionSources() const { return m_sessionSources; }
    const std::vector<TDamageSource>& getTopSessionSources() const { return m_topSessionSources; }
    const std::vector<TDamageSource>& getRecentSources() const { return m_recentSources; }
    const std::vector<TDamageTakenEvent>& getEvents() const { return m_events; }
    const std::vector<quint32>& getGraph() const { return m_graph; }

    bool getShowSessionValues() const { return m_showSessionValues; }
    bool getShowDamageGraph() const { return m_showDamageGraph; }
    void setShowDamageGraph(bool show);
    bool getShowDamageTypes() const { return m_showDamageTypes; }
    void setShowDamageTypes(bool show);
    bool getShowDamageSources() const { return m_showDamageSources; }
    void setShowDamageSources(bool show);

Q_SIGNALS:
    void damageTakenDataChanged();
    void damageTakenGraphChanged();

private:
    void refreshRecentFigures(const ::shared::TMilliseconds& now);
    void changeFlag(bool& flag, bool value);

    quint32 m_sessionTotal = 0;
    quint32 m_peakSecond = 0;
    quint32 m_recentTotal = 0;
    TPerSecondWindow<quint32> m_window{WINDOW_SECONDS};
    ::shared::TMilliseconds m_lastGraphTime = 0;
    std::vector<quint32> m_graph;
    std::vector<TDamageTakenEvent> m_events;
    TDamagePerType m_sessionPerType;
    std::vector<TDamageSource> m_sessionSources;
    std::vector<TDamageSource> m_topSessionSources;
    std::vector<TDamageSource> m_recentSources;
    TDamagePerType m_recentPerType;
    const std::vector<double> m_shortWeights;
    const std::vector<double> m_longWeights;
    bool m_showSessionValues = false;
    bool m_showDamageGraph = true;
    bool m_showDamageTypes = true;
    bool m_showDamageSources = true;
};

}  // namespace marok::cyclopedia
