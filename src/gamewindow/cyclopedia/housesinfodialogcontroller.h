/*
 * Holds what a QML houses page shows and takes its input: properties expose filters, selection and
 * layer range, slots receive the clicks, and notify signals tell QML to read again. Filtering and
 * sorting are left to the proxy model kept here by value. Storage, protocol handler and light data
 * are held through shared pointers, while the two QML items are only watched. A house action sits
 * in a group of fields between the click and the confirmation, with a sentinel marking that none
 * is pending.
 */
#pragma once

#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "gamewindow/cyclopedia/housesmodel.h"
#include "gamewindow/framework/cyclopediadialogtab.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::game {
class TGameWorldVolumeStorage;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::qmlcomponents {
class TWorldMapCameraViewportQmlType;
}
namespace marok::worldmap {
class TAmbientLightStorage;
class TWorldMapQuickItem;
}  // namespace marok::worldmap

namespace marok::gamewindow {

// A declaration is enough here because shared_ptr takes its deleter when it is created. Code that
// calls into a dialog needs the full type, and so does a member held by value, which is why
// housesmodel.h is included above.
class TMessageDialogController;

// The cyclopedia's houses: a town's houses filtered and sorted, one house previewed on a small
// world of its own, and the seven house actions, each confirmed before it is sent and answered
// with the server's result.
class THousesInfoDialogController : public TCyclopediaDialogTabBase<THousesBacklogContext>
{
    Q_OBJECT
    Q_PROPERTY(QStringList townFilterModel READ getTownFilterModel NOTIFY staticDataChanged FINAL)
    Q_PROPERTY(QList<QObject*> statesFitlerModel READ getStateFilterModel NOTIFY staticDataChanged FINAL)
    Q_PROPERTY(QList<QObject*> sortOrderModel READ getSortOrderModel NOTIFY staticDataChanged FINAL)
    Q_PROPERTY(QObject* housesModel READ getHousesModel CONSTANT FINAL)
    Q_PROPERTY(int townFilterCurrentIndex READ getTownFilterCurrentIndex NOTIFY townFilterChanged FINAL)
    Q_PROPERTY(int stateFilterCurrentIndex READ getStateFilterCurrentIndex NOTIFY stateFilterChanged FINAL)
    Q_PROPERTY(int houseType READ getHouseType NOTIFY houseTypeFilterChanged FINAL)
    Q_PROPERTY(int sortOrderCurrentIndex READ getSortOrderCurrentIndex NOTIFY sortOrderChanged FINAL)
    Q_PROPERTY(unsigned currentHouseId READ getCurrentHouseId NOTIFY currentHouseIdChanged FINAL)
    Q_PROPERTY(bool disableQmlSelect READ getDisableQmlSelect NOTIFY disableQmlSelectChanged FINAL)
    Q_PROPERTY(int maximumHouseLayer READ maximumHouseLayer NOTIFY restrictingLayersChanged FINAL)
    Q_PROPERTY(int minimumHouseLayer READ minimumHouseLayer NOTIFY restrictingLayersChanged FINAL)
    Q_PROPERTY(double timeOfDayNormalized READ getTimeOfDayNormalized NOTIFY timeOfDayChanged FINAL)
    Q_PROPERTY(QDateTime lastServerSave READ getLastServerSave CONSTANT FINAL)
    Q_PROPERTY(QDateTime in30DaysServerSave READ getIn30DaysServerSave CONSTANT FINAL)

public:
    static constexpr int TOWN_REQUEST_DELAY_MSEC = 5;
    static constexpr float HOUSE_SCALE_FACTOR = 0.5f;
    // Kept as a plain int so that the pending action can hold a value meaning none; compare with
    // this before treating the number as an action.
    static constexpr int NO_HOUSE_ACTION = -1;

    THousesInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~THousesInfoDialogController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() override;

    QStringList getTownFilterModel() const { return m_townNames; }
    QList<QObject*> getStateFilterModel() const { return m_stateFilterOptions; }
    QList<QObject*> getSortOrderModel() const { return m_sortOrderOptions; }
    // QML gets the proxy, not the source model, so its row numbers are positions in the filtered
    // and sorted list and shift with each filter change. The pointer leads to a member, so it
    // stays the same for the controller's life and must not be deleted.
    QObject* getHousesModel() { return &m_housesProxyModel; }
    THousesSortProxyModel& housesProxyModel() { return m_housesProxyModel; }
    int getTownFilterCurrentIndex() const;
    int getStateFilterCurrentIndex() const;
    // Read from the proxy, so there is no second copy to keep in step with the rows.
    int getHouseType() const { return m_housesProxyModel.houseTypeFilter(); }
    int getSortOrderCurrentIndex() const;
    unsigned getCurrentHouseId() const;
    bool getDisableQmlSelect() const { return m_disableQmlSelect; }
    double getTimeOfDayNormalized() const { return m_timeOfDayNormalized; }
    QDateTime getLastServerSave() const;
    // Adds calendar days and keeps the clock time: a save on 5 March at 10:00 gives 4 April at
    // 10:00.
    QDateTime getIn30DaysServerSave() const { return getLastServerSave().addDays(30); }

    // Both dialog getters dereference without a check, so the pointers must be set before a call,
    // and the reference is good only while the dialog lives.
    TMessageDialogController& confirmDialog() const { return *m_pConfirmDialog; }
    TMessageDialogController& resultDialog() const { return *m_pResultDialog; }
    // -1 while none is pending.
    int pendingHouseAction() const { return m_houseAction; }
    // How often the player asked for the town's data again.
    int refreshCount() const { return m_refreshCount; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Shared by the three option lists, so one emission makes QML read towns, states and sort
    // orders again.
    void staticDataChanged();
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();
    void currentHouseIdChanged();
    // Covers both the lowest and the highest layer. Set both fields before emitting, or QML reads
    // one new bound beside an old one.
    void restrictingLayersChanged();
    void disableQmlSelectChanged();
    void timeOfDayChanged();
    void houseActionConfirmed();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;
    void onHouseInformationChanged();
    void onCharacterHousesInfoChanged();
    void onHousesLimitsChanged();
    void onRentAdjustmentPercentChanged();
    void onRequestHouseActionResultDialog(marok::cyclopedia::THouseID HouseID, marok::cyclopedia::EHouseAction Action,
                                          marok::cyclopedia::THouseActionErrorCode ErrorCode, bool HasBeenOutbidden);
    void requestDynamicDataForTown();
    void setTownFilter(QString Town);
    void setStateFilter(int State);
    void setHouseTypeFilter(int HouseType);
    void setSortOrder(int SortOrder);
    // Asks the server for the shown town's houses again.
    void refresh();
    void setHouseWorldMapQuickItem(QObject* pItem);
    void setHouseCameraViewport(QObject* pItem);
    void selectHouse(unsigned HouseId);
    void showOnCyclopediaMap();
    void onActionBidClicked(qulonglong Limit);
    void onActionMoveOutClicked(QDate Date);
    void onActionTransferClicked(QDate Date, QString NewOwner, qulonglong Price);
    void onActionCancelMoveOutClicked();
    void onActionCancelTransferClicked();
    void onActionAcceptTransferClicked();
    void onActionRejectTransferClicked();
    int maximumHouseLayer() const { return m_maximumHouseLayer; }
    int minimumHouseLayer() const { return m_minimumHouseLayer; }
    // Nothing for 0.
    void makeHouseVisible(quint32 HouseID);
    void centerHouse();

private Q_SLOTS:
    void onHouseViewportChanged();
    void onRequestDynamicDataForTownTimerTimeout();
    void updateTimeDisplay();
    void onHouseActionConfirmed();
    void resetHouseActionData();

private:
    marok::cyclopedia::THouseInformation* currentHouse() const;
    // Records the action for the current house and asks; nothing without a valid house id.
    bool prepareHouseAction(int action);
    void askToConfirm(const QString& text);
    void restoreFilters(const THousesBacklogContext& context);
    void moveViewportTo(const marok::worldmap::TWorldMapSubfieldCoordinate& centre, float scale);
    void handProvidersToWorldMapItem();

    ::shared::TQtConnectionManager m_sessionConnections;
    ::shared::TQtConnectionManager m_viewportConnections;
    ::shared::TQtConnectionManager m_worldMapConnections;
    // Question and result have a dialog each, so showing one does not overwrite the content of the
    // other.
    std::shared_ptr<TMessageDialogController> m_pResultDialog;
    std::shared_ptr<TMessageDialogController> m_pConfirmDialog;
    QTimer m_townRequestTimer;
    std::shared_ptr<marok::cyclopedia::THousesStorage> m_pHousesStorage;
    std::shared_ptr<marok::cyclopedia::TCyclopediaProtocolMessageHandler> m_pProtocolHandler;
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> m_pAmbientLightStorage;
    std::shared_ptr<marok::game::TGameWorldVolumeStorage> m_pHouseWorldVolume;
    // QML items can be destroyed before this controller. A QPointer then turns null where a raw
    // pointer would dangle, so test it before each use; the same goes for the camera viewport
    // below.
    QPointer<marok::worldmap::TWorldMapQuickItem> m_pWorldMapQuickItem;
    QPointer<marok::qmlcomponents::TWorldMapCameraViewportQmlType> m_pCameraViewport;
    QStringList m_townNames;
    // The list holds bare pointers and deletes nothing when cleared; the option objects live and
    // die by their QObject parent or by an explicit delete.
    QList<QObject*> m_stateFilterOptions;
    QList<QObject*> m_sortOrderOptions;
    // Declared after the storage pointer, and members are destroyed in reverse order, so the model
    // goes before this controller lets go of the storage. Keep that order when moving fields.
    THousesSortProxyModel m_housesProxyModel;
    // 0 stands for no house, the same convention that makeHouseVisible and the proxy's rowOfHouse
    // follow.
    marok::cyclopedia::THouseID m_currentHouseId = 0;
    int m_minimumHouseLayer = 0;
    int m_maximumHouseLayer = 0;
    bool m_disableQmlSelect = false;
    double m_timeOfDayNormalized = 0.0;
    // This field and the four after it describe one pending request. They belong together: a new
    // action must not inherit the amount, date or owner left by an earlier one.
    int m_houseAction = NO_HOUSE_ACTION;
    // Separate from m_currentHouseId, so the target of a pending action can stay fixed while the
    // selection moves.
    marok::cyclopedia::THouseID m_houseActionHouseId = 0;
    quint64 m_houseActionAmount = 0;
    // The slots take a QDate but this is a 32-bit number, so a date has to be converted before it
    // is stored here.
    quint32 m_houseActionDate = 0;
    QString m_houseActionNewOwner;
    int m_refreshCount = 0;
};

}  // namespace marok::gamewindow
