#pragma once

#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include <QSortFilterProxyModel>
#include <QVariantList>

#include <memory>
#include <vector>

namespace marok::cyclopedia {
class TDamageInputStorage;
struct TDamageSource;
}  // namespace marok::cyclopedia

namespace marok::gamewindow {

// The sidebar widget of the damage the character took, for the session or the last minutes: the
// total and the worst second, a graph, the damage per type and per attacker, and for one
// attacker the player picks, that attacker's damage per type. A view over the character's damage
// input storage, which also keeps the widget's switches.
class TDamageInputWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(bool showDamageGraph READ showDamageGraph NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(bool showDamageTypeList READ showDamageTypeList NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(bool showDamageSourceList READ showDamageSourceList NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY widgetConfigurationChanged FINAL)
    Q_PROPERTY(QString totalDamageString READ totalDamageString NOTIFY damageTakenValuesChanged FINAL)
    Q_PROPERTY(QString maxDpsTakenString READ maxDpsTakenString NOTIFY damageTakenValuesChanged FINAL)
    Q_PROPERTY(QObject* damageSourcesModel READ damageSourcesModel CONSTANT FINAL)
    Q_PROPERTY(QObject* damageTypesModel READ damageTypesModel CONSTANT FINAL)
    Q_PROPERTY(QObject* damageTypesFromSourceModel READ damageTypesFromSourceModel CONSTANT FINAL)
    Q_PROPERTY(QVariantList damageGraphModel READ damageGraphModel NOTIFY damageTakenGraphChanged FINAL)
    Q_PROPERTY(double damageTakenGraphMaxY READ damageTakenGraphMaxY NOTIFY damageTakenGraphChanged FINAL)
    Q_PROPERTY(QString detailedDamageSource READ detailedDamageSource NOTIFY detailedDamageSourceChanged FINAL)

public:
    static const char* const WIDGET_URL;

    TDamageInputWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TDamageInputWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    bool showDamageGraph() const;
    bool showDamageTypeList() const;
    bool showDamageSourceList() const;
    bool showSessionValues() const;
    QString totalDamageString() const;
    QString maxDpsTakenString() const;
    QObject* damageSourcesModel() const;
    QObject* damageTypesModel() const;
    QObject* damageTypesFromSourceModel() const;
    QVariantList damageGraphModel() const { return m_graphPoints; }
    double damageTakenGraphMaxY() const { return m_graphMaximum; }
    QString detailedDamageSource() const { return m_detailedDamageSource; }

    Q_INVOKABLE void onShowContextMenu();
    Q_INVOKABLE void onDamageSourceDetailsRequested(const QString& DamageSourceName);

    // The lines the copy entry puts on the clipboard; empty without a session.
    QString summaryText() const;

Q_SIGNALS:
    void widgetConfigurationChanged();
    void damageTakenValuesChanged();
    void damageTakenGraphChanged();
    void detailedDamageSourceChanged();

private:
    std::shared_ptr<cyclopedia::TDamageInputStorage> storage() const;
    // The storage's switch; false without a session.
    bool storageFlag(bool (cyclopedia::TDamageInputStorage::*get)() const) const;
    const std::vector<cyclopedia::TDamageSource>& currentSources(const cyclopedia::TDamageInputStorage& storage) const;
    void updateDamageTakenValues();
    void updateDetailedDamageSource(const std::vector<cyclopedia::TDamageSource>& sources);
    void updateDamageTakenGraph();

    // The sorted damage types, sources and types of the detailed source; each owns its rows.
    std::unique_ptr<QSortFilterProxyModel> m_pTypes;
    std::unique_ptr<QSortFilterProxyModel> m_pSources;
    std::unique_ptr<QSortFilterProxyModel> m_pTypesFromSource;
    QVariantList m_graphPoints;
    double m_graphMaximum = 1.0;
    QString m_detailedDamageSource;
};

}  // namespace marok::gamewindow
