#pragma once

#include "gamewindow/analysers/analysergraphplot.h"
#include "gamewindow/analysers/analyserpremium.h"
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QVariantList>

#include <memory>
#include <optional>

namespace marok::cyclopedia {
class TProgressStorage;
}
namespace shared {
class IClockService;
}

namespace marok::gamewindow {

class TGenericEnterTextDialogController;

// The sidebar widget of the experience progress: experience gained and per hour (also as base
// experience), the time to the next level and the progress within the level, and with premium
// a gauge against the player's target and a graph of the last hour. Experience changes come many
// times a second, so the texts follow at most once a second, the gauge every 50 ms and the graph
// every 10 s, on the session's clock.
class TProgressWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double xpGaugeTargetValue READ xpGaugeTargetValue NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString xpGaugeTargetValueString READ xpGaugeTargetValueString NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool showBaseXp READ showBaseXp NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double xpGaugeValue READ xpGaugeValue NOTIFY experienceDataChangedForGauge FINAL)
    Q_PROPERTY(QVariantList xpHistory READ xpHistory NOTIFY experienceDataChangedForGraph FINAL)
    Q_PROPERTY(double xpGraphMaxY READ xpGraphMaxY NOTIFY experienceDataChangedForGraph FINAL)
    // The same points and maximum for the view's graph item, which reads them in place.
    Q_PROPERTY(marok::gamewindow::TAnalyserGraphSeries* xpGraph READ xpGraph CONSTANT FINAL)
    Q_PROPERTY(QString accumulatedXpString READ accumulatedXpString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString xpPerHourString READ xpPerHourString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString baseAccumulatedXpString READ baseAccumulatedXpString NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString baseXpPerHourString READ baseXpPerHourString NOTIFY experienceDataChangedForTexts FINAL)
    // clang-format off
    Q_PROPERTY(QString experiencePointsNeededForNextLevel READ experiencePointsNeededForNextLevel NOTIFY experienceDataChangedForTexts FINAL)
    // clang-format on
    Q_PROPERTY(double playerLevelProgress READ playerLevelProgress NOTIFY experienceDataChangedForTexts FINAL)
    Q_PROPERTY(QString timeToNextLevel READ timeToNextLevel NOTIFY timeToNextLevelChanged FINAL)

public:
    static const char* const WIDGET_URL;
    static constexpr qint64 TEXTS_INTERVAL_MILLISECONDS = 1000;
    static constexpr qint64 GAUGE_INTERVAL_MILLISECONDS = 50;
    static constexpr qint64 GRAPH_INTERVAL_MILLISECONDS = 10000;
    // Beyond this the time to the next level reads "-".
    static constexpr double LONGEST_SHOWN_MINUTES = 5999.0;

    TProgressWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TProgressWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;

    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double xpGaugeTargetValue() const;
    QString xpGaugeTargetValueString() const;
    bool showBaseXp() const;
    double xpGaugeValue() const;
    QVariantList xpHistory() const { return m_graph.points(); }
    double xpGraphMaxY() const { return m_graph.maximumY(); }
    TAnalyserGraphSeries* xpGraph() const { return &m_graph; }
    QString accumulatedXpString() const;
    QString xpPerHourString() const;
    QString baseAccumulatedXpString() const;
    QString baseXpPerHourString() const;
    QString experiencePointsNeededForNextLevel() const;
    double playerLevelProgress() const;
    QString timeToNextLevel() const;

    TGenericEnterTextDialogController& targetDialog() const { return *m_pTargetDialog; }

public Q_SLOTS:
    void onShowContextMenu();
    void onShowXPGaugeContextMenu();
    void onShowXPGraphContextMenu();
    void onXPGaugeTargetValueSelected(const QString& GaugeTargetString);

Q_SIGNALS:
    void experienceDataChangedForTexts();
    // With the texts, when the time reads differently: in minutes, it reads the same for a while.
    void timeToNextLevelChanged();
    void experienceDataChangedForGauge();
    void experienceDataChangedForGraph();
    void optionsChanged();

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onExperienceInProgressStorageChanged();
    void updateXPGraphData();

private:
    std::shared_ptr<cyclopedia::TProgressStorage> storage() const;
    bool hasPremium() const { return m_premium.hasPremium(); }
    qint64 remainingExperience() const;
    void appendXPGaugeContextMenuEntries(TContextMenuController& menu, bool premium);
    void appendXPGraphContextMenuEntries(TContextMenuController& menu, bool premium);
    void setDesired(void (cyclopedia::TProgressStorage::*set)(bool), bool visible);
    void showMenu(void (TProgressWidgetController::*append)(TContextMenuController&, bool));

    std::shared_ptr<::shared::IClockService> m_pClockService;
    ::shared::TQtConnectionManager m_dialogConnections;
    std::shared_ptr<TGenericEnterTextDialogController> m_pTargetDialog;
    TAnalyserPremium m_premium;
    qint64 m_lastTextsUpdate = 0;
    qint64 m_lastGaugeUpdate = 0;
    // The rate the gauge was last told: the rate moves once a second, so most of the up to twenty
    // steps a second would only make the view evaluate the gauge again for the same value.
    std::optional<double> m_shownGaugeValue;
    std::optional<QString> m_shownTimeToNextLevel;
    qint64 m_lastGraphUpdate = 0;
    // Mutable: the view is handed it through a const getter, as it only reads it.
    mutable TAnalyserGraphSeries m_graph;
};

}  // namespace marok::gamewindow
