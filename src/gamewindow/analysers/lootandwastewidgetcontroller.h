#pragma once

#include "gamewindow/analysers/analyserpremium.h"
#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QTimer>
#include <QVariantList>

#include <memory>
#include <vector>

namespace marok::cyclopedia {
class TGainWasteStorage;
}
namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::gamewindow {

class TGenericEnterTextDialogController;
class TQmlGainWasteModel;
struct TGainWasteSide;

// The sidebar widget of the loot analyser or of the waste analyser: one view, two kinds, each
// over its own side of the character's gain and waste storage with its own options. It shows the
// side's total and value per hour, the items of the last hour, and with premium a gauge against
// the player's target and a graph of the last hour.
class TLootAndWasteWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(int widgetKind READ widgetKind CONSTANT)
    Q_PROPERTY(QString gainWasteValueString READ gainWasteValueString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString gainWastePerHourString READ gainWastePerHourString NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWastePerHour READ gainWastePerHour NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QVariantList gainWasteHistory READ gainWasteHistory NOTIFY gainWasteValueChanged)
    Q_PROPERTY(double gainWasteGraphMaxY READ gainWasteGraphMaxY NOTIFY gainWasteValueChanged)
    Q_PROPERTY(QString translationPrefix READ translationPrefix CONSTANT)
    Q_PROPERTY(QString imagePrefix READ imagePrefix CONSTANT)
    Q_PROPERTY(bool isGaugeVisible READ isGaugeVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGraphVisible READ isGraphVisible NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(double gaugeTargetValue READ gaugeTargetValue NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(QString gaugeTargetValueString READ gaugeTargetValueString NOTIFY characterBasedWidgetOptionsChanged)
    Q_PROPERTY(bool isGaugeMirrored READ isGaugeMirrored CONSTANT)
    Q_PROPERTY(QObject* displayedItems READ displayedItems CONSTANT)

public:
    enum EWidgetKind { LOOT = 0, WASTE = 1 };
    Q_ENUM(EWidgetKind)

    static const char* const WIDGET_URL;
    static constexpr int ITEMS_MERGE_DELAY_MILLISECONDS = 1;

    TLootAndWasteWidgetController(EWidgetKind kind, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootAndWasteWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage) override;

    int widgetKind() const { return m_kind; }
    QString gainWasteValueString() const;
    QString gainWastePerHourString() const;
    double gainWastePerHour() const;
    QVariantList gainWasteHistory() const { return m_graphPoints; }
    double gainWasteGraphMaxY() const { return m_graphMaximum; }
    QString translationPrefix() const;
    QString imagePrefix() const;
    bool isGaugeVisible() const;
    bool isGraphVisible() const;
    double gaugeTargetValue() const;
    QString gaugeTargetValueString() const;
    bool isGaugeMirrored() const { return m_kind == WASTE; }
    QObject* displayedItems() const;
    TQmlGainWasteModel& itemsModel() const { return *m_pItems; }
    TGenericEnterTextDialogController& targetDialog() const { return *m_pTargetDialog; }

    Q_INVOKABLE void requestConfigurationContextMenu();
    Q_INVOKABLE void requestGaugeContextMenu();
    Q_INVOKABLE void requestGraphContextMenu();

Q_SIGNALS:
    void gainWasteValueChanged();
    void characterBasedWidgetOptionsChanged();

public Q_SLOTS:
    void onItemsChanged();
    void onItemsMetricsChanged();
    void onGaugeTargetValueChanged(const QString& TargetValueString);
    void onCharacterBasedLootWasteOptionsChanged();

private:
    std::shared_ptr<cyclopedia::TGainWasteStorage> storage() const;
    const TGainWasteSide& side() const;
    bool hasPremium() const;
    // The storage names the item whose row changed, or every row.
    void onSideItemsChanged(quint16 ChangedObjectType);
    // Items timer: the rows named since the last merge, or the whole list.
    void mergeChangedItems();
    void rebuildItems();
    void reset();
    void showTargetDialog();
    void setGaugeVisible(bool visible);
    void setGraphVisible(bool visible);
    void openPremiumStore();
    // The gauge's or the graph's own menu: the target entry when asked, and the one switch.
    void showSwitchMenu(bool withTarget, bool (cyclopedia::TGainWasteStorage::*visible)() const,
                        void (TLootAndWasteWidgetController::*store)(bool), const char* suffix);
    QString text(const char* suffix) const;

    EWidgetKind m_kind;
    ::shared::TQtConnectionManager m_dialogConnections;
    std::shared_ptr<TGenericEnterTextDialogController> m_pTargetDialog;
    TAnalyserPremium m_premium;
    std::unique_ptr<TQmlGainWasteModel> m_pItems;
    QVariantList m_graphPoints;
    double m_graphMaximum = 1.0;
    QTimer m_itemsTimer;
    // The object types whose rows the next merge updates, unless the whole list is due.
    std::vector<quint16> m_changedItems;
    bool m_allItemsChanged = false;
};

}  // namespace marok::gamewindow
