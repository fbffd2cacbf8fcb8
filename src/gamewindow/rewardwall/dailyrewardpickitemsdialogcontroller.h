#pragma once

#include "dailyreward/dailyrewardtypes.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>
#include <vector>

namespace marok::dailyreward {
class TQmlObjectToPick;
}
namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game

namespace marok::gamewindow {

// The objects go after the dialog item, which leaves by deleteLater too: its bindings read them
// until then.
struct TQmlObjectToPickLaterDeleter
{
    void operator()(marok::dailyreward::TQmlObjectToPick* pObject) const;
};

// The choice of a daily reward that lets the player pick: an amount per object until exactly the
// reward's count is picked and the load fits the free capacity; then the choice goes back to the
// reward wall.
class TDailyRewardPickItemsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> objectToPickModel READ objectToPickModel CONSTANT)
    Q_PROPERTY(uint totalPickCount READ totalPickCount CONSTANT)
    Q_PROPERTY(uint pickCountLeft READ pickCountLeft NOTIFY selectionChanged)
    Q_PROPERTY(uint currentPickCount READ currentPickCount NOTIFY selectionChanged)
    Q_PROPERTY(QString capacity READ capacity NOTIFY selectionChanged)
    Q_PROPERTY(QString currentTotalWeight READ currentTotalWeight NOTIFY selectionChanged)
    Q_PROPERTY(bool isTooHeavy READ isTooHeavy NOTIFY selectionChanged)

public:
    static const QUrl DIALOG_URL;

    TDailyRewardPickItemsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TDailyRewardPickItemsDialogController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

    void createDialogItem() override;

    QList<QObject*> objectToPickModel() const { return m_objectToPickModel; }
    uint totalPickCount() const;
    uint pickCountLeft() const;
    uint currentPickCount() const { return m_currentPickCount; }
    QString capacity() const;
    QString currentTotalWeight() const;
    bool isTooHeavy() const;
    // Whether the amounts sum to the pick count and the load fits: only then a choice goes back.
    bool isChoiceComplete() const;

Q_SIGNALS:
    void itemsPicked(marok::dailyreward::TDailyRewardItemWithCountList PickedItems);
    void selectionChanged();

public Q_SLOTS:
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    void okButtonClicked();
    void onAmountChagned();

private:
    // The free capacity in hundredths of an ounce; 0 without a session.
    quint64 freeCapacity() const;

    ::shared::TQtConnectionManager m_objectConnections;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::shared_ptr<const marok::dailyreward::TDailyRewardPickItems> m_pReward;
    std::vector<std::unique_ptr<marok::dailyreward::TQmlObjectToPick, TQmlObjectToPickLaterDeleter>> m_objects;
    QList<QObject*> m_objectToPickModel;
    uint m_currentPickCount = 0;
    quint64 m_currentTotalWeight = 0;
};

}  // namespace marok::gamewindow
