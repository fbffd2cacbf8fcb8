/*
 * Dispatches each incoming game action on its type id to a dedicated handler. Depending on the
 * action, the handler emits a protocol message through a send signal, publishes a further action,
 * asks for the character dialog, or changes local options, trackers or files. Object commands
 * share objectMessage, where the context helper translates location and object into protocol
 * fields; the two save commands share saveFile and confirmSave. The injected collaborators may be
 * null: a handler checks the one it uses and then does nothing, sends a message with less in it,
 * or reports a failed save.
 */
#include "game/genericgameactionhandler.h"

#include "chat/chatmessagemode.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/containerstorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/gameactions.h"
#include "protobuf/protocol/gameclient_login.pb.h"
#include "protobuf/protocol/gameclient_movement.pb.h"
#include "protobuf/protocol/gameclient_objects.pb.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protocol/gameactioncontexthelper.h"
#include "shared/files/filesystemhelper.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QLoggingCategory>

#include <initializer_list>
#include <optional>

namespace marok::input {

using namespace marok::protobuf::protocol;
using marok::config::EClientOption;

namespace {

Q_LOGGING_CATEGORY(GENERIC_ACTIONS_LOG, "marok.input.genericgameactions")

constexpr quint32 PLAIN_USE_CONTAINER_INDEX = 255;
constexpr int MOVE_UP_COUNT = 255;

// Shared by browse field and teleport. The protocol fields are unsigned, so the components are
// expected to be non-negative; the casts do no range check.
void setCoordinate(Coordinate& target, const marok::worldmap::TWorldMapCoordinate& coordinate)
{
    target.set_x(static_cast<quint32>(coordinate.x));
    target.set_y(static_cast<quint32>(coordinate.y));
    target.set_z(static_cast<quint32>(coordinate.z));
}

// Stops at the first option that is on; an empty list gives false.
bool anyOptionSet(const marok::config::TClientOptions& options, std::initializer_list<EClientOption> optionIds)
{
    for (const EClientOption option : optionIds) {
        if (options.getBoolOption(option))
            return true;
    }
    return false;
}

// Every client resource type has the protocol value of the same number; the protocol's skill
// points (80) have no client counterpart.
std::optional<ResourceType> protocolResourceType(quint32 clientResourceType)
{
    // The accepted numbers have gaps, so they are listed one by one: 71 comes back as ResourceType
    // 71, while 3 or 80 reaches the default and gives nullopt. This keeps an unlisted number from
    // being cast into the protocol enum. A new client resource type needs its own case here before
    // its balance can be requested.
    switch (clientResourceType) {
    case 0:
    case 1:
    case 2:
    case 10:
    case 20:
    case 21:
    case 30:
    case 40:
    case 50:
    case 60:
    case 70:
    case 71:
    case 72:
        return static_cast<ResourceType>(clientResourceType);
    default:
        return std::nullopt;
    }
}

}  // namespace

// Shares ownership of its collaborators and does no work with them yet. None is required here,
// because the null checks sit in the methods that use them.
TGenericGameActionHandler::TGenericGameActionHandler(
    std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::config::TCharacterConfigurationManager> pCharacterConfigurationManager,
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pMarokFileSystemHelper, QObject* pParent)
    : QObject(pParent)
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pGameActionContextHelper(std::move(pGameActionContextHelper))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pCharacterConfigurationManager(std::move(pCharacterConfigurationManager))
    , m_pMarokFileSystemHelper(std::move(pMarokFileSystemHelper))
{
}

TGenericGameActionHandler::~TGenericGameActionHandler() = default;

// Entry point that maps a type id to a handler. Each case casts without a runtime check, so a case
// label and the class in its cast must agree; pairing an id with the wrong class compiles but
// gives undefined behaviour.
void TGenericGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The typed handlers that read the action dereference it without a check of their own and rely
    // on this one.
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    // All three share one handler, which reads the type id again to choose the container id. The
    // cast to TGameActionUse requires the two open actions to derive from it.
    case gameactions::TGameActionUse::TYPE_ID:
    case gameactions::TGameActionOpen::TYPE_ID:
    case gameactions::TGameActionOpenInNewWindow::TYPE_ID:
        handleUseAction(std::static_pointer_cast<gameactions::TGameActionUse>(pGameAction));
        break;
    case gameactions::TGameActionLook::TYPE_ID:
        handleLookAction(std::static_pointer_cast<gameactions::TGameActionLook>(pGameAction));
        break;
    // Wrap and unwrap are also handled through TGameActionUse, since only the location and the
    // object are needed from them.
    case gameactions::TGameActionWrap::TYPE_ID:
    case gameactions::TGameActionUnwrap::TYPE_ID:
        handleWrapAndUnwrapAction(std::static_pointer_cast<gameactions::TGameActionUse>(pGameAction));
        break;
    case gameactions::TGameActionRotate::TYPE_ID:
        handleRotateAction(std::static_pointer_cast<gameactions::TGameActionRotate>(pGameAction));
        break;
    case gameactions::TGameActionConfigureShowOffSocket::TYPE_ID:
        handleConfigureShowOffSocketAction(
            std::static_pointer_cast<gameactions::TGameActionConfigureShowOffSocket>(pGameAction));
        break;
    case gameactions::TGameActionTeleportToCoordinate::TYPE_ID:
        handleTeleportToCoordinateAction(
            std::static_pointer_cast<gameactions::TGameActionTeleportToCoordinate>(pGameAction));
        break;
    case gameactions::TGameActionBrowseField::TYPE_ID:
        handleBrowseFieldAction(std::static_pointer_cast<gameactions::TGameActionBrowseField>(pGameAction));
        break;
    case gameactions::TGameActionMoveUp::TYPE_ID:
        handleMoveUpAction(std::static_pointer_cast<gameactions::TGameActionMoveUp>(pGameAction));
        break;
    case gameactions::TGameActionQuitGame::TYPE_ID:
        handleQuitGameAction(pGameAction);
        break;
    case gameactions::TGameActionToggleCreatureHudsVisible::TYPE_ID:
        handleToggleCreatureHudsVisibleGameAction(pGameAction);
        break;
    case gameactions::TGameActionChangeCharacter::TYPE_ID:
        handleChangeCharacterAction(pGameAction);
        break;
    case gameactions::TGameActionThankYou::TYPE_ID:
        handleThankYouAction(std::static_pointer_cast<gameactions::TGameActionThankYou>(pGameAction));
        break;
    // This id and the other constants from the header stand for actions without a class of their
    // own here, so the handler gets the base pointer. Because they share the switch with the
    // TYPE_ID values, a clash between two ids is a compile error.
    case TOGGLE_TOURNAMENT_INDICATOR_TYPE_ID:
        handleToggleDailyRemainingTournamentPlaytimeIndicator(pGameAction);
        break;
    case TOGGLE_FULLSCREEN_TYPE_ID:
        handleToggleFullscreenAction(pGameAction);
        break;
    // A smart click only wraps another action. The inner one is published rather than dispatched
    // from here, so it may be of a kind this class does not handle; a smart click with no inner
    // action is dropped.
    case gameactions::TGameActionSmartClick::TYPE_ID:
        if (const auto pInner = static_cast<const gameactions::TGameActionSmartClick&>(*pGameAction).getAction())
            Q_EMIT publishGameAction(pInner);
        break;
    case gameactions::TGameActionRequestResourceBalance::TYPE_ID:
        handleRequestResourceBalanceAction(
            std::static_pointer_cast<gameactions::TGameActionRequestResourceBalance>(pGameAction));
        break;
    case RESET_HUNTING_SESSION_TYPE_ID:
        handleResetHuntingSessionAction(pGameAction);
        break;
    case gameactions::TGameActionSaveTextToFile::TYPE_ID:
        handleSaveTextToFile(std::static_pointer_cast<gameactions::TGameActionSaveTextToFile>(pGameAction));
        break;
    case gameactions::TGameActionSaveJsonDocumentToFile::TYPE_ID:
        handleSaveJsonDocumentToFile(
            std::static_pointer_cast<gameactions::TGameActionSaveJsonDocumentToFile>(pGameAction));
        break;
    case TOGGLE_SOUND_TYPE_ID:
        handleToggleSoundGameAction(pGameAction);
        break;
    default:
        break;
    }
}

// Works for any message type that has mutable_position and mutable_object. Without a context
// helper neither is touched, so the message is returned with both sub-messages unset and the
// callers still emit it.
template <class TMessage>
TMessage TGenericGameActionHandler::objectMessage(const std::shared_ptr<gameactions::IGameActionContext>& pLocation,
                                                  const std::shared_ptr<gameactions::IGameActionContext>& pObject) const
{
    TMessage message;
    if (m_pGameActionContextHelper) {
        m_pGameActionContextHelper->fillObjectPosition(pLocation, *message.mutable_position());
        m_pGameActionContextHelper->fillObjectIdentifier(pObject, *message.mutable_object());
    }
    return message;
}

void TGenericGameActionHandler::handleLookAction(std::shared_ptr<marok::gameactions::TGameActionLook> pGameAction)
{
    Q_EMIT sendLook(objectMessage<GameclientMessageLook>(pGameAction->getLocation(), pGameAction->getObject()));
}

// Use, open and open in new window send the same message and differ only in the container id,
// which is chosen from the action's type after position and object have been filled in.
void TGenericGameActionHandler::handleUseAction(std::shared_ptr<marok::gameactions::TGameActionUse> pGameAction)
{
    auto message = objectMessage<GameclientMessageUseObject>(pGameAction->getLocation(), pGameAction->getObject());
    switch (pGameAction->getType()) {
    case gameactions::TGameActionOpen::TYPE_ID:
        // Opening reuses the window of the container the object lies in: an object inside
        // container 3 gives id 3, while one that lies elsewhere, such as on the map, gives 0. When
        // no position was filled in, has_container reads the default message and is false, so the
        // result is again 0.
        message.set_container_id(message.position().has_container() ? message.position().container().container_id()
                                                                    : 0);
        break;
    case gameactions::TGameActionOpenInNewWindow::TYPE_ID:
        // Asking the storage for a free id keeps the container that is already open in place.
        // Without a storage the id falls back to 0.
        message.set_container_id(m_pContainerStorage ? m_pContainerStorage->getFreeContainerId() : 0);
        break;
    default:
        // Any other type, including a direct call with a plain use action, gets this fixed index
        // instead of a real container id.
        message.set_container_id(PLAIN_USE_CONTAINER_INDEX);
        break;
    }
    Q_EMIT sendUseObject(message);
}

void TGenericGameActionHandler::handleBrowseFieldAction(
    std::shared_ptr<marok::gameactions::TGameActionBrowseField> pGameAction)
{
    const auto pLocation = pGameAction->getLocation();
    // The type check guards the static cast below: only a WorldMapCoordinate context has a
    // coordinate to read.
    if (!pLocation || pLocation->getType() != gameactions::IGameActionContext::WorldMapCoordinate) {
        qCWarning(GENERIC_ACTIONS_LOG) << "Browse field without a map coordinate; nothing is sent.";
        return;
    }
    GameclientMessageBrowseField message;
    setCoordinate(*message.mutable_position(),
                  static_cast<const gameactions::TLocationWorldMapCoordinateContext&>(*pLocation).coordinate());
    Q_EMIT sendBrowseField(message);
}

// Sends nothing to the server itself. It rewrites the command as an ordinary move action and
// publishes that, so the actual move is left to whoever handles TGameActionMoveObject.
void TGenericGameActionHandler::handleMoveUpAction(std::shared_ptr<marok::gameactions::TGameActionMoveUp> pGameAction)
{
    const auto pLocation = pGameAction->getLocation();
    // Moving up makes sense only from a container slot, and the cast that reads the container id
    // depends on this check.
    if (!pLocation || pLocation->getType() != gameactions::IGameActionContext::ContainerWithSlot) {
        qCWarning(GENERIC_ACTIONS_LOG) << "Move up of an object outside a container slot; nothing is moved.";
        return;
    }
    const auto containerId =
        static_cast<const gameactions::TLocationContainerWithSlotGameActionContext&>(*pLocation).containerId();
    // The source is the object's own location, with MOVE_UP_COUNT as the amount.
    auto pMove = std::make_shared<gameactions::TGameActionMoveObject>(pLocation, pGameAction->getObject(),
                                                                      MOVE_UP_COUNT);
    // The destination names the same container as the source, but with the special MOVE_UP_SLOT in
    // place of a real slot. For an object in container 3 both ends of the move therefore carry id
    // 3, and the slot value alone expresses "one level up".
    pMove->setExtra(std::make_shared<gameactions::TLocationContainerWithSlotGameActionContext>(
                        containerId, gameactions::TLocationContainerWithSlotGameActionContext::MOVE_UP_SLOT, 0),
                    0);
    Q_EMIT publishGameAction(pMove);
}

void TGenericGameActionHandler::handleWrapAndUnwrapAction(
    std::shared_ptr<marok::gameactions::TGameActionUse> pGameAction)
{
    Q_EMIT sendToggleWrapState(
        objectMessage<GameclientMessageToggleWrapState>(pGameAction->getLocation(), pGameAction->getObject()));
}

void TGenericGameActionHandler::handleConfigureShowOffSocketAction(
    std::shared_ptr<marok::gameactions::TGameActionConfigureShowOffSocket> pGameAction)
{
    Q_EMIT sendConfigureShowOffSocket(
        objectMessage<GameclientMessageConfigureShowOffSocket>(pGameAction->getLocation(), pGameAction->getObject()));
}

void TGenericGameActionHandler::handleRotateAction(std::shared_ptr<marok::gameactions::TGameActionRotate> pGameAction)
{
    Q_EMIT sendTurnObject(
        objectMessage<GameclientMessageTurnObject>(pGameAction->getLocation(), pGameAction->getObject()));
}

// The message has no fields to fill, so the action's content is not looked at.
void TGenericGameActionHandler::handleQuitGameAction(std::shared_ptr<marok::gameactions::IGameAction>)
{
    Q_EMIT sendQuitGame(GameclientMessageQuitGame());
}

void TGenericGameActionHandler::handleChangeCharacterAction(std::shared_ptr<marok::gameactions::IGameAction>)
{
    Q_EMIT showCharacterSelectionDialog();
}

// Reports the statement to the server first, then thanks the player locally without waiting for an
// answer.
void TGenericGameActionHandler::handleThankYouAction(
    std::shared_ptr<marok::gameactions::TGameActionThankYou> pGameAction)
{
    GameclientMessageThankYou message;
    message.set_statement_id(pGameAction->getStatementId());
    Q_EMIT sendThankYou(message);
    const QString text = qtTrId("thank_you_for_your_feedback");
    const QColor colour = marok::chat::getChatChannelColor(marok::chat::EChatmessageMode::STATUS);
    // The same text and colour are published twice under two different message type ids, so a
    // change to the wording or colour applies to both.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(157, text, colour));
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(158, text, colour));
}

void TGenericGameActionHandler::handleToggleFullscreenAction(std::shared_ptr<marok::gameactions::IGameAction>)
{
    if (!m_pClientOptions)
        return;
    // The options are a local copy, so flipping the flag has no effect until the whole set is
    // written back. The other window options are returned as they were read.
    auto options = m_pClientOptions->getClientWindowOptions();
    options.isBorderless = !options.isBorderless;
    m_pClientOptions->setClientWindowOptions(options);
}

void TGenericGameActionHandler::handleRequestResourceBalanceAction(
    std::shared_ptr<marok::gameactions::TGameActionRequestResourceBalance> pGameAction)
{
    const auto resourceType = protocolResourceType(pGameAction->getResourceType());
    // The client's number is translated before the message is built, so an unknown type is logged
    // and no request goes out.
    if (!resourceType) {
        qCWarning(GENERIC_ACTIONS_LOG) << "unhandled enum value" << pGameAction->getResourceType();
        return;
    }
    GameclientMessageRequestResourceBalance message;
    message.set_resource_type(*resourceType);
    Q_EMIT sendRequestResourceBalance(message);
}

// Passes the coordinate on as it is; nothing here checks that the place exists or can be reached.
void TGenericGameActionHandler::handleTeleportToCoordinateAction(
    std::shared_ptr<marok::gameactions::TGameActionTeleportToCoordinate> pGameAction)
{
    GameclientMessageTeleport message;
    setCoordinate(*message.mutable_destination(), pGameAction->getCoordinate());
    Q_EMIT sendTeleport(message);
}

// Steps the two HUD switches to their next state. Which steps exist depends on the detail options:
// a HUD with none of its details enabled would show nothing, so it is left out of the cycle. If
// neither has details, nothing changes.
void TGenericGameActionHandler::handleToggleCreatureHudsVisibleGameAction(
    std::shared_ptr<marok::gameactions::IGameAction>)
{
    if (!m_pClientOptions)
        return;
    auto& options = *m_pClientOptions;
    const bool hasPlayerDetails = anyOptionSet(options,
                                               {EClientOption::PlayerShowName, EClientOption::PlayerShowHealth,
                                                EClientOption::PlayerShowMana, EClientOption::PlayerShowMarks});
    const bool hasCreatureDetails = anyOptionSet(options,
                                                 {EClientOption::CreatureShowName, EClientOption::CreatureShowHealth,
                                                  EClientOption::CreatureShowMarks,
                                                  EClientOption::CreatureShowNpcIcon});
    // Both switches are read before either is written, so the branches below decide on the state
    // the player saw.
    const bool isPlayerHudOn = options.getBoolOption(EClientOption::PlayerHudEnabled);
    const bool isCreatureHudOn = options.getBoolOption(EClientOption::CreatureHudEnabled);
    if (hasPlayerDetails && hasCreatureDetails) {
        // Both on, creature HUD only, player HUD only, both off, and round again.
        if (isPlayerHudOn) {
            // Serves two steps of the cycle. With both on, clearing the player switch leaves the
            // creature HUD only; with the player HUD only, it leaves both off.
            options.setBoolOption(EClientOption::PlayerHudEnabled, false);
        } else if (isCreatureHudOn) {
            // Creature HUD only becomes player HUD only, so both switches have to change.
            options.setBoolOption(EClientOption::PlayerHudEnabled, true);
            options.setBoolOption(EClientOption::CreatureHudEnabled, false);
        } else {
            options.setBoolOption(EClientOption::PlayerHudEnabled, true);
            options.setBoolOption(EClientOption::CreatureHudEnabled, true);
        }
    } else if (hasPlayerDetails) {
        // With only one HUD in play the cycle shrinks to on and off, and the other HUD's switch
        // keeps its value.
        options.setBoolOption(EClientOption::PlayerHudEnabled, !isPlayerHudOn);
    } else if (hasCreatureDetails) {
        options.setBoolOption(EClientOption::CreatureHudEnabled, !isCreatureHudOn);
    }
}

void TGenericGameActionHandler::handleToggleDailyRemainingTournamentPlaytimeIndicator(
    std::shared_ptr<marok::gameactions::IGameAction>)
{
    if (!m_pClientOptions)
        return;
    const auto option = EClientOption::ShowDailyRemainingTournamentPlaytimeIndicator;
    m_pClientOptions->setBoolOption(option, !m_pClientOptions->getBoolOption(option));
}

// Mutes and unmutes by moving the master volume in and out of SoundMasterVolumeOld. From 60, the
// first call stores 60 as the old volume and sets the master to 0; the next call finds 0 and
// restores 60.
void TGenericGameActionHandler::handleToggleSoundGameAction(std::shared_ptr<marok::gameactions::IGameAction>)
{
    if (!m_pClientOptions)
        return;
    const int volume = m_pClientOptions->getIntOption(EClientOption::SoundMasterVolume);
    // A volume of 0 is itself the mark for muted, with no separate flag. This branch leaves the
    // old volume alone, so the remembered value is not overwritten with 0.
    if (volume == 0) {
        m_pClientOptions->setIntOption(EClientOption::SoundMasterVolume,
                                       m_pClientOptions->getIntOption(EClientOption::SoundMasterVolumeOld));
        return;
    }
    m_pClientOptions->setIntOption(EClientOption::SoundMasterVolumeOld, volume);
    m_pClientOptions->setIntOption(EClientOption::SoundMasterVolume, 0);
}

void TGenericGameActionHandler::handleResetHuntingSessionAction(std::shared_ptr<marok::gameactions::IGameAction>)
{
    if (!m_pCharacterConfigurationManager)
        return;
    // Each storage is fetched and tested on its own, so one that is missing does not keep the
    // others from being reset.
    const auto& manager = *m_pCharacterConfigurationManager;
    if (const auto pGainWaste = manager.getGainWasteStorage()) {
        pGainWaste->resetLootedItems();
        pGainWaste->resetWastedItems();
    }
    if (const auto pImpact = manager.getImpactStorage())
        pImpact->reset();
    if (const auto pDamageInput = manager.getDamageInputStorage())
        pDamageInput->reset();
    if (const auto pHuntingSession = manager.getHuntingSessionStorage())
        pHuntingSession->resetSession();
    if (const auto pProgress = manager.getProgressStorage())
        pProgress->reset();
    if (const auto pItemTracking = manager.getItemTrackingStorage())
        pItemTracking->clearRecentLootDrops();
}

void TGenericGameActionHandler::handleSaveTextToFile(
    std::shared_ptr<marok::gameactions::TGameActionSaveTextToFile> pGameAction)
{
    const QString fileName = pGameAction->getFileName();
    const QString text = pGameAction->getText();
    // The lambda uses the file system helper without checking it, because saveFile calls it only
    // after confirming that both helpers exist. It captures by reference, which works since
    // saveFile runs it before returning. The text is written as UTF-8.
    const bool saved = saveFile(
        fileName, [&] { m_pMarokFileSystemHelper->getFileSystemHelper()->writeFile(fileName, text.toUtf8()); });
    confirmSave(pGameAction->getConfirmation(), fileName, saved);
}

// Follows the same path as saving text, except that the document is handed over whole and the
// helper turns it into file content.
void TGenericGameActionHandler::handleSaveJsonDocumentToFile(
    std::shared_ptr<marok::gameactions::TGameActionSaveJsonDocumentToFile> pGameAction)
{
    const QString fileName = pGameAction->getFileName();
    const bool saved = saveFile(
        fileName, [&] { m_pMarokFileSystemHelper->writeJsonDocument(fileName, pGameAction->getDocument()); });
    confirmSave(pGameAction->getConfirmation(), fileName, saved);
}

// Holds the checks and error handling for both save commands, so they differ only in the write
// callback. The result becomes the message the player sees in confirmSave.
bool TGenericGameActionHandler::saveFile(const QString& fileName, const std::function<void()>& write) const
{
    if (!m_pMarokFileSystemHelper || !m_pMarokFileSystemHelper->getFileSystemHelper()) {
        qCWarning(GENERIC_ACTIONS_LOG) << "Could not save" << fileName << ": no file system helper";
        return false;
    }
    // A write counts as successful when it returns without throwing. Exceptions derived from
    // std::exception end here, which keeps a failed write from escaping through the slot into Qt's
    // signal delivery.
    try {
        write();
        return true;
    } catch (const std::exception& error) {
        qCWarning(GENERIC_ACTIONS_LOG) << "Could not save" << fileName << ":" << error.what();
        return false;
    }
}

void TGenericGameActionHandler::confirmSave(const std::optional<gameactions::TSavedFileConfirmation>& confirmation,
                                            const QString& fileName, bool saved)
{
    // Without a confirmation the player is told nothing, even on failure; the warning logged by
    // saveFile is then the only trace.
    if (!confirmation)
        return;
    // On success the text comes from the action itself. On failure a translated text with the file
    // name replaces it, but the confirmation's colour is used in both cases.
    const QString text = saved ? confirmation->text : qtTrId("file_save_failed").arg(fileName);
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(
        gameactions::TGameActionAddTextMessage::DEFAULT_TYPE_ID, text, confirmation->colour));
}

}  // namespace marok::input
