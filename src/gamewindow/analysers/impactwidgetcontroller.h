#pragma once

#include "gamewindow/analysers/analysergraphplot.h"
#include "gamewindow/analysers/analyserpremium.h"
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QSortFilterProxyModel>
#include <QVariantList>

#include <memory>
#include <optional>

namespace marok::cyclopedia {
class TImpactStorage;
struct TImpactData;
}  // namespace marok::cyclopedia

namespace marok::gamewindow {

class TGenericEnterTextDialogController;

// The sidebar widget of the damage the character dealt and the healing it did, for the session
// or the recent window: totals, rates per second, the all-time largest hit and heal, the damage
// per type, and with premium a gauge against the player's target and a graph of each. A view
// over the character's impact storage, which also keeps the widget's switches and targets.
class TImpactWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QString damageSumString READ damageSumString NOTIFY damageValuesChanged FINAL)
    // The rates and maxima are told of only when their texts change: through most refreshes they
    // read the same, while the totals move on.
    Q_PROPERTY(QString maxDpsString READ maxDpsString NOTIFY maxDpsStringChanged FINAL)
    Q_PROPERTY(double damagePerSecond READ damagePerSecond NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString dpsString READ dpsString NOTIFY dpsStringChanged FINAL)
    Q_PROPERTY(bool isDpsGaugeVisible READ isDpsGaugeVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double dpsTargetValue READ dpsTargetValue NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString dpsTargetValueString READ dpsTargetValueString NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isDpsGraphVisible READ isDpsGraphVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double dpsGraphMaxY READ dpsGraphMaxY NOTIFY graphValuesChanged FINAL)
    Q_PROPERTY(QVariantList dpsGraphData READ dpsGraphData NOTIFY graphValuesChanged FINAL)
    // The same points and maximum for the view's graph item, which reads them in place.
    Q_PROPERTY(marok::gamewindow::TAnalyserGraphSeries* dpsGraph READ dpsGraph CONSTANT FINAL)
    Q_PROPERTY(QString damageAllTimeMaxString READ damageAllTimeMaxString NOTIFY allTimeValuesChanged FINAL)
    Q_PROPERTY(bool isDamageTypesVisible READ isDamageTypesVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString healingSumString READ healingSumString NOTIFY healingValuesChanged FINAL)
    Q_PROPERTY(QString maxHpsString READ maxHpsString NOTIFY maxHpsStringChanged FINAL)
    Q_PROPERTY(double healingPerSecond READ healingPerSecond NOTIFY sessionLengthChanged FINAL)
    Q_PROPERTY(QString hpsString READ hpsString NOTIFY hpsStringChanged FINAL)
    Q_PROPERTY(bool isHpsGaugeVisible READ isHpsGaugeVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double hpsTargetValue READ hpsTargetValue NOTIFY optionsChanged FINAL)
    Q_PROPERTY(QString hpsTargetValueString READ hpsTargetValueString NOTIFY optionsChanged FINAL)
    Q_PROPERTY(bool isHpsGraphVisible READ isHpsGraphVisible NOTIFY optionsChanged FINAL)
    Q_PROPERTY(double hpsGraphMaxY READ hpsGraphMaxY NOTIFY graphValuesChanged FINAL)
    Q_PROPERTY(QVariantList hpsGraphData READ hpsGraphData NOTIFY graphValuesChanged FINAL)
    Q_PROPERTY(marok::gamewindow::TAnalyserGraphSeries* hpsGraph READ hpsGraph CONSTANT FINAL)
    Q_PROPERTY(QString healingAllTimeMaxString READ healingAllTimeMaxString NOTIFY allTimeValuesChanged FINAL)
    Q_PROPERTY(QObject* typedDamageModel READ typedDamageModel CONSTANT FINAL)
    Q_PROPERTY(bool showSessionValues READ showSessionValues NOTIFY optionsChanged FINAL)

public:
    static const char* const WIDGET_URL;

    TImpactWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TImpactWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;

    QString damageSumString() const;
    QString maxDpsString() const;
    double damagePerSecond() const;
    QString dpsString() const;
    bool isDpsGaugeVisible() const;
    double dpsTargetValue() const;
    QString dpsTargetValueString() const;
    bool isDpsGraphVisible() const;
    double dpsGraphMaxY() const { return m_dpsGraph.maximumY(); }
    QVariantList dpsGraphData() const { return m_dpsGraph.points(); }
    TAnalyserGraphSeries* dpsGraph() const { return &m_dpsGraph; }
    QString damageAllTimeMaxString() const;
    bool isDamageTypesVisible() const;
    QString healingSumString() const;
    QString maxHpsString() const;
    double healingPerSecond() const;
    QString hpsString() const;
    bool isHpsGaugeVisible() const;
    double hpsTargetValue() const;
    QString hpsTargetValueString() const;
    bool isHpsGraphVisible() const;
    double hpsGraphMaxY() const { return m_hpsGraph.maximumY(); }
    QVariantList hpsGraphData() const { return m_hpsGraph.points(); }
    TAnalyserGraphSeries* hpsGraph() const { return &m_hpsGraph; }
    QString healingAllTimeMaxString() const;
    QObject* typedDamageModel() const;
    bool showSessionValues() const;

    TGenericEnterTextDialogController& dpsTargetDialog() const { return *m_pDpsTargetDialog; }
    TGenericEnterTextDialogController& hpsTargetDialog() const { return *m_pHpsTargetDialog; }

public Q_SLOTS:
    void onShowContextMenu();
    void onShowDpsGaugeContextMenu();
    void setDesiredIsDpsGaugeVisible(bool Visible);
    void onDpsTargetValueSelected(const QString& DpsTargetString);
    void showDpsTargetSelectionDialog();
    void onShowHpsGaugeContextMenu();
    void setDesiredIsHpsGaugeVisible(bool Visible);
    void onHpsTargetValueSelected(const QString& HpsTargetString);
    void showHpsTargetSelectionDialog();
    void onShowDpsGraphContextMenu();
    void setDesiredIsDpsGraphVisible(bool Visible);
    void onShowHpsGraphContextMenu();
    void setDesiredIsHpsGraphVisible(bool Visible);

Q_SIGNALS:
    void damageValuesChanged();
    void healingValuesChanged();
    void allTimeValuesChanged();
    void graphValuesChanged();
    void sessionLengthChanged();
    void optionsChanged();
    void maxDpsStringChanged();
    void dpsStringChanged();
    void maxHpsStringChanged();
    void hpsStringChanged();

private Q_SLOTS:
    void onGraphValuesChanged();
    void onDamageValuesChanged();
    void emitPendingNotifications();

private:
    // The storage's notifications the view has yet to hear, sent together once per pass of the
    // event loop: a hit, a heal and a refresh in one pass would each make the view re-read its
    // rates, though only the last values are ever drawn.
    enum ENotification : unsigned {
        DAMAGE_VALUES = 1u << 0,
        HEALING_VALUES = 1u << 1,
        SESSION_LENGTH = 1u << 2,
        ALL_TIME_VALUES = 1u << 3,
        ALL_VALUES = DAMAGE_VALUES | HEALING_VALUES | SESSION_LENGTH | ALL_TIME_VALUES,
    };

    // One of the two halves of the widget: damage ("dps") or healing ("hps").
    struct TImpactSide;
    static const TImpactSide DAMAGE_SIDE;
    static const TImpactSide HEALING_SIDE;

    std::shared_ptr<cyclopedia::TImpactStorage> storage() const;
    bool hasPremium() const { return m_premium.hasPremium(); }
    bool isPremiumFeatureVisible(bool (cyclopedia::TImpactStorage::*desired)() const) const;
    double modeValue(const cyclopedia::TImpactData& (cyclopedia::TImpactStorage::*data)() const,
                     double (*pick)(const cyclopedia::TImpactData&, bool)) const;
    void setPremiumFeature(void (cyclopedia::TImpactStorage::*set)(bool), bool visible);
    void showTargetDialog(const TImpactSide& side);
    void onTargetValueSelected(const TImpactSide& side, const QString& text);
    void appendGaugeEntries(TContextMenuController& menu, const TImpactSide& side, bool premium);
    void appendGraphEntries(TContextMenuController& menu, const TImpactSide& side, bool premium);
    void showGroupMenu(void (TImpactWidgetController::*append)(TContextMenuController&, const TImpactSide&, bool),
                       const TImpactSide& side);
    void reset();
    void notifyOncePerPass(ENotification notification);
    void emitNotifications(unsigned notifications);
    void announceIfChanged(std::optional<QString>& shown, QString text, void (TImpactWidgetController::*changed)());

    ::shared::TQtConnectionManager m_dialogConnections;
    std::shared_ptr<TGenericEnterTextDialogController> m_pDpsTargetDialog;
    std::shared_ptr<TGenericEnterTextDialogController> m_pHpsTargetDialog;
    TAnalyserPremium m_premium;
    // Mutable: the view is handed them through const getters, as it only reads them.
    mutable TAnalyserGraphSeries m_dpsGraph;
    mutable TAnalyserGraphSeries m_hpsGraph;
    std::unique_ptr<QSortFilterProxyModel> m_pTypedDamage;
    unsigned m_pendingNotifications = 0;
    std::optional<QString> m_shownMaxDps;
    std::optional<QString> m_shownDps;
    std::optional<QString> m_shownMaxHps;
    std::optional<QString> m_shownHps;
};

}  // namespace marok::gamewindow
