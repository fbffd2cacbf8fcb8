/*
 * Connects the boss slots page to the game session in both directions. Opening the tab sends a
 * request; the storage's signal then brings the data, which is copied into the slot objects and
 * both selection lists before the view is told. Clicks go the other way: the slot number is
 * checked, a clearing that costs gold waits for the confirmation dialog, and an edit message goes
 * out. The slots are not changed locally on a click, so the page shows a new state only after the
 * storage reports data again.
 */
#include "gamewindow/cyclopedia/bossslotsdialogcontroller.h"

#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"
#include "bossbestiary/bosstiarystorage.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"

#include <QDebug>

#include <algorithm>
#include <limits>

namespace marok::gamewindow {

TBossSlotsDialogController::TBossSlotsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : m_pConfirmDialog(std::make_shared<TMessageDialogController>(pEngine, pParentItem))
{
    m_pConfirmDialog->m_CloseDialogOnButtonClick = true;
    // This connection stays out of m_connections, because the dialog belongs to the tab and its
    // answer must still arrive after a change of session.
    connect(m_pConfirmDialog.get(), &TMessageDialogController::acceptClicked, this,
            &TBossSlotsDialogController::onConfirmClearAccepted);
}

TBossSlotsDialogController::~TBossSlotsDialogController()
{
    m_connections.disconnectAll();
}

void TBossSlotsDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // The old session's connections go first, so its storage can no longer write into the page
    // once the new session is set.
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // Figures of the previous session no longer count as received; the signal is needed only if
    // they did.
    if (m_dataReceived) {
        m_dataReceived = false;
        Q_EMIT dataChanged();
    }
    if (!m_pGameSession)
        return;
    using marok::bossbestiary::TBosstiaryStorage;
    if (const auto pStorage = m_pGameSession->getBosstiaryStorage()) {
        m_connections.addConnection(connect(pStorage.get(), &TBosstiaryStorage::bossSlotsMessageData, this,
                                            &TBossSlotsDialogController::onBossSlotsData));
        m_connections.addConnection(connect(pStorage.get(), &TBosstiaryStorage::bossPointsGrantedChanged, this,
                                            &TBossSlotsDialogController::onBossPointsGranted));
    }
    if (const auto pPlayer = m_pGameSession->getPlayerData())
        m_connections.addConnection(connect(pPlayer.get(), &marok::game::TPlayerData::playerDataChanged, this,
                                            &TBossSlotsDialogController::goldBalanceChanged));
    // The storage may already hold the points table, and its change signal would not fire again
    // for that, so the table is fetched once by hand.
    onBossPointsGranted();
    Q_EMIT goldBalanceChanged();
}

TCyclopediaDialogContext TBossSlotsDialogController::captureContext()
{
    return TBossSlotsCyclopediaContext{};
}

void TBossSlotsDialogController::restoreContext(TCyclopediaDialogContext) { }

void TBossSlotsDialogController::showDialogTab()
{
    m_shown = true;
    if (!m_pGameSession)
        return;
    // Each opening starts with unfiltered lists; the rows themselves come with the answer to the
    // request below.
    m_firstSlotBossList.resetFilter();
    m_secondSlotBossList.resetFilter();
    m_pGameSession->getBossBestiaryProtocolMessageHandler()->sendOpenBossSlotsRequest();
}

void TBossSlotsDialogController::hideDialogTab()
{
    m_shown = false;
    // An open question about clearing a slot must not outlive the page it belongs to.
    m_pConfirmDialog->closeDialog();
}

namespace {

// Reads one unsigned field of the slots data, chosen by a member pointer, so the four getters
// share the same null checks and cap. The result is 0 without a session or storage, and a value
// above INT_MAX becomes INT_MAX instead of turning negative.
int storageValue(const std::shared_ptr<marok::game::IGameSession>& pSession,
                 quint32 marok::bossbestiary::TBossSlotsData::*field)
{
    const auto pStorage = pSession ? pSession->getBosstiaryStorage() : nullptr;
    return pStorage ? int(std::min<quint32>(pStorage->getBossSlotsData().*field, quint32(INT_MAX))) : 0;
}

}  // namespace

int TBossSlotsDialogController::maximumBosspoints() const
{
    return storageValue(m_pGameSession, &marok::bossbestiary::TBossSlotsData::maximumBossPoints);
}

int TBossSlotsDialogController::currentBosspoints() const
{
    return storageValue(m_pGameSession, &marok::bossbestiary::TBossSlotsData::currentBossPoints);
}

int TBossSlotsDialogController::currentLootBonus() const
{
    return storageValue(m_pGameSession, &marok::bossbestiary::TBossSlotsData::currentLootBonus);
}

int TBossSlotsDialogController::nextLootBonus() const
{
    return storageValue(m_pGameSession, &marok::bossbestiary::TBossSlotsData::nextLootBonus);
}

qint64 TBossSlotsDialogController::playerGold() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // The balance is unsigned 64-bit while the property is signed, so it is capped at the largest
    // qint64 before the cast.
    return pPlayer
        ? qint64(std::min<quint64>(pPlayer->getTotalGoldBalance(), quint64(std::numeric_limits<qint64>::max())))
        : 0;
}

void TBossSlotsDialogController::onBossPointsGranted()
{
    const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr;
    if (!pStorage)
        return;
    m_firstSlotBossList.bossModel().setBossPointsGranted(pStorage->getBossPointsGranted());
    m_secondSlotBossList.bossModel().setBossPointsGranted(pStorage->getBossPointsGranted());
}

void TBossSlotsDialogController::onBossSlotsData()
{
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getBosstiaryStorage() : nullptr) {
        const auto& data = pStorage->getBossSlotsData();
        // Both lists get the same bosses but keep their own name filter, since each proxy has its
        // own model.
        for (auto* pList : {&m_firstSlotBossList, &m_secondSlotBossList}) {
            pList->bossModel().setEntries(data.bossList);
            pList->invalidate();
        }
        const auto& requirements = pStorage->getUnlockKillRequirements();
        const auto& points = pStorage->getBossPointsGranted();
        m_firstSlot.set(data.firstSlot, requirements, points);
        m_secondSlot.set(data.secondSlot, requirements, points);
        m_boostedSlot.set(data.boostedSlot, requirements, points);
        // Set after the slots are filled and before dataChanged, so a view that reacts to the flag
        // finds the new figures.
        m_dataReceived = true;
    }
    Q_EMIT dataChanged();
    Q_EMIT goldBalanceChanged();
}

// Gatekeeper for clicks: besides a number other than 1 or 2, a locked slot also gives null. The
// pointer refers to a member of this tab, so callers must not delete it.
const TBossSlotQMLInformation* TBossSlotsDialogController::changeableSlot(int slotNumber) const
{
    if (slotNumber != 1 && slotNumber != 2) {
        qWarning() << "The boss slots have no slot" << slotNumber << "to change";
        return nullptr;
    }
    const TBossSlotQMLInformation& slot = slotNumber == 1 ? m_firstSlot : m_secondSlot;
    if (!slot.unlocked()) {
        qWarning() << "The boss slot" << slotNumber << "is locked";
        return nullptr;
    }
    return &slot;
}

// Callers have checked the session and the slot already; m_pGameSession is used here without a
// test. Race id 0 stands for clearing the slot.
void TBossSlotsDialogController::sendEditBossSlot(int slotNumber, quint32 raceId)
{
    marok::protobuf::protocol::GameclientMessageEditBossSlot message;
    message.set_slot(quint32(slotNumber));
    message.set_boss_race_id(raceId);
    Q_EMIT m_pGameSession->getBossBestiaryProtocolMessageHandler()->sendEditBossSlot(message);
}

void TBossSlotsDialogController::onClearClicked(int SlotNumber)
{
    if (!m_pGameSession)
        return;
    const TBossSlotQMLInformation* pSlot = changeableSlot(SlotNumber);
    if (pSlot == nullptr)
        return;
    // A price of 0 is cleared at once without a question; a price of 5000 goes on to the dialog.
    if (pSlot->resetPriceNumber() <= 0) {
        sendEditBossSlot(SlotNumber, 0);
        return;
    }
    // Clearing costs gold: the player says yes first.
    m_pendingClearSlot = SlotNumber;
    // The two-argument arg fills both places in one pass, so a percent sign in the boss name is
    // not taken for a placeholder. A yes continues in onConfirmClearAccepted.
    m_pConfirmDialog->showMessage(qtTrId("bosstiary_confirm_clear_slot_caption"),
                                  qtTrId("bosstiary_confirm_clear_slot").arg(pSlot->name(), pSlot->priceForReset()),
                                  createYesNoButtons());
}

void TBossSlotsDialogController::onConfirmClearAccepted()
{
    // The session or the slot may have changed while the question was open, so both are checked
    // again.
    if (m_pGameSession && changeableSlot(m_pendingClearSlot) != nullptr)
        sendEditBossSlot(m_pendingClearSlot, 0);
    // 0 is no valid slot, so an acceptance without a new question would be refused by
    // changeableSlot.
    m_pendingClearSlot = 0;
}

void TBossSlotsDialogController::onSelectClicked(int SlotNumber, int SelectedRaceID)
{
    if (!m_pGameSession)
        return;
    // Race ids from 1 to 65535 pass. 0 has to be refused here because sendEditBossSlot would clear
    // the slot with it.
    if (SelectedRaceID <= 0 || SelectedRaceID > 0xFFFF) {
        qWarning() << "The boss slots have no boss" << SelectedRaceID;
        return;
    }
    if (changeableSlot(SlotNumber) == nullptr)
        return;
    sendEditBossSlot(SlotNumber, quint32(SelectedRaceID));
    // bossList returns the second list for any number but 1, which is fine here because
    // changeableSlot has let only 1 and 2 through.
    bossList(SlotNumber).resetFilter();
}

}  // namespace marok::gamewindow
