#pragma once

#include "gamewindow/cyclopedia/bossslotobjects.h"
#include "gamewindow/framework/cyclopediadialogtab.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::gamewindow {

class TMessageDialogController;

// The cyclopedia's boss slots: the boss points and their loot bonus, the two slots the player
// fills from a list of bosses, and the boosted boss. Its page has nothing to remember, so any
// context restores it.
class TBossSlotsDialogController : public TCyclopediaDialogTabBase<TBossSlotsCyclopediaContext>
{
    Q_OBJECT
    // False until the session's first answer: the figures before it are zeros, not the player's.
    Q_PROPERTY(bool dataReceived READ dataReceived NOTIFY dataChanged)
    Q_PROPERTY(int maximumBosspoints READ maximumBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentBosspoints READ currentBosspoints NOTIFY dataChanged)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus NOTIFY dataChanged)
    Q_PROPERTY(int nextLootBonus READ nextLootBonus NOTIFY dataChanged)
    Q_PROPERTY(qint64 playerGold READ playerGold NOTIFY goldBalanceChanged)
    Q_PROPERTY(QObject* firstSlot READ firstSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* secondSlot READ secondSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* boostedSlot READ boostedSlot NOTIFY dataChanged)
    Q_PROPERTY(QObject* firstSlotBossList READ firstSlotBossList CONSTANT)
    Q_PROPERTY(QObject* secondSlotBossList READ secondSlotBossList CONSTANT)

public:
    // The engine and the parent item take the tab's confirmation of a paid clearing.
    TBossSlotsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TBossSlotsDialogController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() override;

    bool dataReceived() const { return m_dataReceived; }
    int maximumBosspoints() const;
    int currentBosspoints() const;
    int currentLootBonus() const;
    int nextLootBonus() const;
    qint64 playerGold() const;
    QObject* firstSlot() { return &m_firstSlot; }
    QObject* secondSlot() { return &m_secondSlot; }
    QObject* boostedSlot() { return &m_boostedSlot; }
    QObject* firstSlotBossList() { return &m_firstSlotBossList; }
    QObject* secondSlotBossList() { return &m_secondSlotBossList; }
    TAssignableBossSortProxyModel& bossList(int slotNumber)
    {
        return slotNumber == 1 ? m_firstSlotBossList : m_secondSlotBossList;
    }
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmDialog; }

Q_SIGNALS:
    void dataChanged();
    void goldBalanceChanged();

public Q_SLOTS:
    // Only slots 1 and 2 can be changed; a locked slot sends nothing. A boss whose clearing costs
    // gold is cleared after a yes.
    void onClearClicked(int SlotNumber);
    void onSelectClicked(int SlotNumber, int SelectedRaceID);
    void showDialogTab() override;
    void hideDialogTab() override;
    // Any context: the page has nothing to restore.
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

private:
    void onBossSlotsData();
    void onBossPointsGranted();
    void onConfirmClearAccepted();
    // The slot's object for a number from the view; null (logged) for another number.
    const TBossSlotQMLInformation* changeableSlot(int slotNumber) const;
    void sendEditBossSlot(int slotNumber, quint32 raceId);

    ::shared::TQtConnectionManager m_connections;
    TAssignableBossSortProxyModel m_firstSlotBossList;
    TAssignableBossSortProxyModel m_secondSlotBossList;
    TBossSlotQMLInformation m_firstSlot;
    TBossSlotQMLInformation m_secondSlot;
    TBossSlotQMLInformation m_boostedSlot;
    std::shared_ptr<TMessageDialogController> m_pConfirmDialog;
    int m_pendingClearSlot = 0;
    bool m_dataReceived = false;
};

}  // namespace marok::gamewindow
