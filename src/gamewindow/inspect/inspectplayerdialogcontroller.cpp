/*
 * Shows an inspected player as a fixed list of entries, the equipment slots first and the outfit
 * last. connectToGameSession ties the session's message handler to showDialog, which fills the
 * list and the player id before it creates the dialog. The buttons then work from that list, that
 * id and the session, and publish actions for whatever lies outside the dialog.
 */
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"

#include "creatures/creature.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/igamesession.h"
#include "gameactions/creatureactions.h"
#include "gameactions/cyclopediaactions.h"
#include "gameactions/dialogactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "gamewindow/store/storedialogshow.h"

#include <limits>

namespace marok::gamewindow {

const QUrl TInspectPlayerDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/InspectPlayerDialog.qml"));

QList<QObject*> inspectPlayerEntries(const std::vector<TInspectObjectData>& records)
{
    // The entries are created without a parent, so they belong to the caller.
    QList<QObject*> entries;
    if (records.empty())
        return entries;
    // Empty entries come first, so that a slot without a record still has its place: slot n is at
    // index n - 1.
    for (int position = 1; position <= TInspectPlayerDialogController::EQUIPMENT_SLOT_COUNT; ++position)
        entries.append(new TInspectObjectQMLData(position));
    entries.append(new TInspectObjectQMLData(TInspectObjectData::NO_INVENTORY_POSITION));
    for (const TInspectObjectData& record : records) {
        const int position = record.inventoryPosition;
        // A record at position 3 fills index 2; one outside 1 to 10 fills no slot.
        if (position >= 1 && position <= TInspectPlayerDialogController::EQUIPMENT_SLOT_COUNT)
            static_cast<TInspectObjectQMLData*>(entries.at(position - 1))->setData(record);
    }
    auto* pOutfitEntry = static_cast<TInspectObjectQMLData*>(entries.back());
    // A temporary entry, made only to ask isOutfit. If the last record is no outfit, the final
    // entry stays empty and so has no name.
    TInspectObjectQMLData last(records.back());
    if (last.isOutfit())
        pOutfitEntry->setData(records.back());
    return entries;
}

TInspectPlayerDialogController::TInspectPlayerDialogController(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TInspectDialogControllerBase(std::move(pClientOptions), pEngine, pParentItem, pParent)
{
}

TInspectPlayerDialogController::~TInspectPlayerDialogController() = default;

void TInspectPlayerDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TInspectPlayerDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    closeDialog();
    // Cut before the new session is stored; otherwise the former handler could still open the
    // dialog.
    sessionConnections().disconnectAll();
    setGameSession(std::move(pGameSession));
    if (!gameSession())
        return;
    // The overload is spelled out because showDialog also names the base class's version, brought
    // in by the using declaration.
    if (const auto pHandler = gameSession()->getGameProtocolMessageHandler())
        sessionConnections().addConnection(
            connect(pHandler.get(), &marok::game::TGameProtocolMessageHandler::requestOpenInspectPlayerDialog, this,
                    qOverload<std::vector<TInspectObjectData>, qint64>(&TInspectPlayerDialogController::showDialog)));
}

void TInspectPlayerDialogController::showDialog(std::vector<TInspectObjectData> InspectObjectList,
                                                qint64 InspectedPlayerId)
{
    // Must come before the new list is set, because closeDialog clears the list. The list and the
    // id are in place before the dialog is created, so its bindings find them.
    closeDialog();
    setInspectObjectList(inspectPlayerEntries(InspectObjectList));
    // The id is checked at 64 bits before it is narrowed: 4294967295 is kept, while 4294967296
    // would wrap to 0 and 4294967297 to another player's id 1.
    const bool idFits = InspectedPlayerId > 0 && InspectedPlayerId <= std::numeric_limits<quint32>::max();
    m_inspectedPlayerId = idFits ? quint32(InspectedPlayerId) : 0;
    createAndShowDialog(*this, "inspect player dialog");
}

void TInspectPlayerDialogController::closeDialog()
{
    // A hand cursor that a slot set while hovered must not outlive the dialog.
    if (mouseCursorControllerInstance) {
        mouseCursorControllerInstance->setPointingHand(false);
        mouseCursorControllerInstance->updateCursor();
    }
    clearInspectObjectList();
    TDialogControllerBase::closeDialog();
}

void TInspectPlayerDialogController::okButtonClicked()
{
    closeDialog();
}

QString TInspectPlayerDialogController::ownCharacterName() const
{
    // The session holds the creature weakly for its callers, so it may be gone; the name is then
    // empty, as it is without a session.
    const auto pCreature = gameSession() ? gameSession()->getPlayerCreature().lock() : nullptr;
    return pCreature ? pCreature->getName() : QString();
}

bool TInspectPlayerDialogController::getShowCharacterInfoButton() const
{
    if (!gameSession() || entryCount() == 0)
        return false;
    const QString ownName = ownCharacterName();
    // The last entry is the outfit, whose name is compared with the own character's. The empty
    // check matters: an unfilled outfit entry has an empty name too, and would match an unknown
    // own name.
    return !ownName.isEmpty() && entry(entryCount() - 1)->getObjectName() == ownName;
}

void TInspectPlayerDialogController::openCharacterInfoClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionOpenCyclopedia>(CHARACTER_INFORMATION_PAGE));
    closeDialog();
}

void TInspectPlayerDialogController::copyToClipboarClicked(const QString& Text)
{
    publishCopy(Text);
}

void TInspectPlayerDialogController::openSkillWheelDialog()
{
    // closeDialog leaves the id as it was, so the id alone does not tell that a player is being
    // shown; 0 stands for an id that cannot be asked for.
    if (!gameSession() || entryCount() == 0 || m_inspectedPlayerId == 0)
        return;
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionCreature>(
        marok::gameactions::REQUEST_CREATURE_SKILL_WHEEL_ACTION_ID, m_inspectedPlayerId));
}

}  // namespace marok::gamewindow
