/*
 * Lets the player pick the world a character is transferred to. showDialog copies the offer and
 * its transfer information and wraps them in objects for QML; the properties are constant, so the
 * lists must be complete before the dialog item is created. A request is checked against that same
 * copy, and only a valid one is announced and closes the dialog. The wrappers have no parent and
 * are owned by the controller's two lists.
 */
#include "gamewindow/store/characterworldtransferdialogcontroller.h"

#include "gamewindow/store/storedialogshow.h"
#include "shared/text/gametermtext.h"

#include <QtDebug>

#include <algorithm>
#include <utility>

namespace marok::gamewindow {

const QUrl TCharacterWorldTransferDialogController::DIALOG_URL(
    QStringLiteral("qrc:/qml/CharacterWorldTransferDialog.qml"));

// Keeps its own copy of the world, because a wrapper waiting for its deferred deletion can outlive
// the list it was made from.
TQmlTargetWorld::TQmlTargetWorld(const marok::store::TWorldTransferTargetWorld& world, QObject* pParent)
    : QObject(pParent)
    , m_world(world)
{
}

TQmlTargetWorld::~TQmlTargetWorld() = default;

QString TQmlTargetWorld::detailedWorldName() const
{
    const QString typeText = marok::uihelpers::worldPvpTypeName(unsigned(m_world.worldType));
    // The arg call with several strings replaces all places in one pass, so a "%2" inside a
    // world's name would not be filled in.
    if (!m_world.premiumWorld && !m_world.lockedForTransfer)
        return qtTrId("characterworldtransfer_world_name").arg(m_world.name, typeText);
    // At least one flag is set here, so a world that is not premium must be locked. A premium
    // world that is open gets the premium text, one that is also locked the combined text.
    const char* detail = !m_world.premiumWorld ? "characterworldtransfer_world_locked"
        : !m_world.lockedForTransfer           ? "characterworldtransfer_world_premium"
                                               : "characterworldtransfer_world_premium_and_locked";
    return qtTrId("characterworldtransfer_world_name_detail").arg(m_world.name, typeText, qtTrId(detail));
}

TQmlWorldTransferCondition::TQmlWorldTransferCondition(bool meetsCondition, QString conditionText, QObject* pParent)
    : QObject(pParent)
    , m_meetsCondition(meetsCondition)
    , m_conditionText(std::move(conditionText))
{
}

TQmlWorldTransferCondition::~TQmlWorldTransferCondition() = default;

TCharacterWorldTransferDialogController::TCharacterWorldTransferDialogController(QQmlEngine* pEngine,
                                                                                 QQuickItem* pParentItem,
                                                                                 QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
{
}

TCharacterWorldTransferDialogController::~TCharacterWorldTransferDialogController()
{
    // Reached with filled lists if the dialog is still open; after closeDialog both are empty.
    qDeleteAll(m_conditions);
    qDeleteAll(m_worlds);
}

void TCharacterWorldTransferDialogController::createDialogItem()
{
    // An existing item is kept, so a repeated call creates no second one.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

bool TCharacterWorldTransferDialogController::canTransfer() const
{
    const auto& info = m_information;
    // These are the five flags that showDialog lists as conditions. Both places must stay in step,
    // or the dialog would refuse a transfer without showing an unmet condition.
    return !info.hasRedSkull && !info.hasBlackSkull && !info.isGuildLeader && !info.isHouseOwner && !info.hasCoinOffers;
}

void TCharacterWorldTransferDialogController::showDialog(
    marok::store::TOfferID OfferIDForWorldChange, const QString& CharacterName,
    const marok::store::TWorldTransferInformation& WorldTransferInfo)
{
    // Closing first also empties both lists; otherwise the rows below would be added to those of
    // the previous showing.
    closeDialog();
    m_offerId = OfferIDForWorldChange;
    m_information = WorldTransferInfo;
    m_characterName = CharacterName;
    struct TConditionRow
    {
        bool blocked;
        const char* whenSet;
        const char* whenClear;
    };
    const TConditionRow rows[] = {
        {m_information.hasRedSkull, "characterworldtransfer_redskull", "characterworldtransfer_no_redskull"},
        {m_information.hasBlackSkull, "characterworldtransfer_blackskull", "characterworldtransfer_no_blackskull"},
        {m_information.isGuildLeader, "characterworldtransfer_guild_leader", "characterworldtransfer_not_guild_leader"},
        {m_information.isHouseOwner, "characterworldtransfer_house_owner", "characterworldtransfer_not_house_owner"},
        {m_information.hasCoinOffers, "characterworldtransfer_coin_offers", "characterworldtransfer_no_coin_offers"},
    };
    // A set flag means an unmet condition: with hasRedSkull true, the row gets meetsCondition
    // false and the "characterworldtransfer_redskull" text.
    for (const TConditionRow& row : rows)
        m_conditions << new TQmlWorldTransferCondition(!row.blocked, qtTrId(row.blocked ? row.whenSet : row.whenClear));
    for (const marok::store::TWorldTransferTargetWorld& world : m_information.targetWorlds)
        m_worlds << new TQmlTargetWorld(world);
    createAndShowDialog(*this, "world transfer dialog");
}

void TCharacterWorldTransferDialogController::deleteLists()
{
    // The item that read them is gone or going: they go after it.
    for (QObject* pObject : std::as_const(m_conditions))
        pObject->deleteLater();
    for (QObject* pObject : std::as_const(m_worlds))
        pObject->deleteLater();
    // The pointers are dropped at once although the objects live until the event loop deletes
    // them, so neither a new showing nor the destructor meets them again.
    m_conditions.clear();
    m_worlds.clear();
}

void TCharacterWorldTransferDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    deleteLists();
}

void TCharacterWorldTransferDialogController::requestClose()
{
    closeDialog();
}

const marok::store::TWorldTransferTargetWorld* TCharacterWorldTransferDialogController::findWorld(
    const QString& name) const
{
    const auto& worlds = m_information.targetWorlds;
    const auto found = std::find_if(
        worlds.begin(), worlds.end(),
        [&name](const marok::store::TWorldTransferTargetWorld& world) { return world.name == name; });
    // Points into m_information, so it holds only until the next showDialog replaces that. Names
    // must match exactly, including case.
    return found != worlds.end() ? &*found : nullptr;
}

void TCharacterWorldTransferDialogController::requestWorldTransfer(const QString& TargetWorld)
{
    // An empty name, as when nothing is selected, is ignored without a log entry.
    if (TargetWorld.isEmpty())
        return;
    const marok::store::TWorldTransferTargetWorld* pWorld = findWorld(TargetWorld);
    if (!canTransfer() || pWorld == nullptr || pWorld->lockedForTransfer) {
        qWarning().noquote() << "A world transfer to" << TargetWorld
                             << "is refused: the world is not listed, is locked, or the character cannot move";
        return;
    }
    // Announced before closing, so a directly connected receiver runs while the dialog's lists
    // still exist.
    Q_EMIT targetWorldConfirmed(m_offerId, TargetWorld);
    closeDialog();
}

}  // namespace marok::gamewindow
