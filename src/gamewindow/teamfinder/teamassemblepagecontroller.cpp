/*
 * Moves a team's settings and members between the session's storage, the page's models and the
 * protocol handler. Showing the page takes the storage and connects to its signals; the slots then
 * copy the parameters into the form and the members into the list, until hiding drops the
 * connections. The button handlers go the other way: they check the form, build parameters and
 * emit an assemble message. Starting, updating and unlisting do nothing until showDialogTab has
 * taken a storage.
 */
#include "gamewindow/teamfinder/teamassemblepagecontroller.h"

#include "creatures/creature.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentryitem.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "teamfinder/teamfinderactivitynameresolver.h"
#include "teamfinder/teamfinderactivitytexts.h"
#include "teamfinder/teamfinderprotocolmessagehandler.h"
#include "teamfinder/teamfindersettingsmessage.h"
#include "teamfinder/teamfinderstorage.h"

#include <QLoggingCategory>

#include <stdexcept>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(teamAssembleLog, "marok.gamewindow.teamfinder.assemble")

namespace pb = marok::protobuf::protocol;
using namespace marok::teamfinder;

// Both sizes are sent: an unset free-slots count follows from the size and the other way round.
void completeTeamSizes(TTeamParameters& parameters)
{
    // A size of 5 with unset slots gives 4 free slots, the leader taking one place. A size of 1
    // leaves the slots unset, and two unset values both stay unset.
    if (parameters.FreeSlots == TTeamParameters::NOT_SET && parameters.TeamSize != TTeamParameters::NOT_SET
        && parameters.TeamSize > 1)
        parameters.FreeSlots = static_cast<quint16>(parameters.TeamSize - 1);
    // 3 free slots with an unset size give a size of 4. The NOT_SET tests keep the marker itself
    // out of the sums, and a size used above is already set, so at most one of the two steps
    // applies.
    if (parameters.TeamSize == TTeamParameters::NOT_SET && parameters.FreeSlots != TTeamParameters::NOT_SET)
        parameters.TeamSize = static_cast<quint16>(parameters.FreeSlots + 1);
}

}  // namespace

const QUrl TTeamAssemblePageController::PAGE_URL(QStringLiteral("qrc:/qml/TeamAssemblePage.qml"));

TTeamAssemblePageController::TTeamAssemblePageController(QQmlEngine* pEngine, QQuickItem* pDialogPlaceholder)
    : m_errorDialog(pEngine, pDialogPlaceholder)
    , m_pActivities(std::make_unique<TActivitiesSortProxyModel>())
    , m_pMembers(std::make_unique<TTeamMembersSortProxyModel>())
{
    m_errorDialog.m_CloseDialogOnButtonClick = true;
}

TTeamAssemblePageController::~TTeamAssemblePageController() = default;

bool TTeamAssemblePageController::assemblyStarted() const
{
    // Type 0 stands for no listed activity, so a storage whose parameters hold none counts as not
    // started.
    return m_pStorage && getActivityType(m_pStorage->getTeamParameters().Activity) != 0;
}

QString TTeamAssemblePageController::activityName() const
{
    if (!m_pStorage || !m_pCyclopediaMapStaticData)
        return {};
    const TTeamActivity activity = m_pStorage->getTeamParameters().Activity;
    const TTeamfinderActivityNameResolver resolver(m_pCyclopediaMapStaticData);
    // Both texts go into one arg call, which replaces the markers in a single pass, so a percent
    // sign in an activity type's text cannot be taken for a marker.
    return QStringLiteral("%1: %2").arg(activityTypeName(getActivityType(activity)),
                                        marok::teamfinder::activityName(activity, resolver));
}

bool TTeamAssemblePageController::isInParty() const
{
    if (!m_pGameSession)
        return false;
    // The session hands out a weak pointer, and the lock keeps the creature alive while its flag
    // is read.
    const auto pPlayer = m_pGameSession->getPlayerCreature().lock();
    if (!pPlayer)
        return false;
    const quint8 flag = pPlayer->getPartyFlag();
    // The test is an inclusive range over the protocol's flag values, so it relies on the member
    // and leader flags being numbered without a foreign value between them.
    return flag >= pb::PARTY_FLAG_MEMBER_SHARED_EXPERIENCE_OFF
        && flag <= pb::PARTY_FLAG_LEADER_SHARED_EXPERIENCE_INACTIVE_INNOCENT;
}

void TTeamAssemblePageController::rebuildActivities()
{
    m_pActivities->setActivities(buildTeamFinderActivities(m_pCyclopediaMapStaticData));
}

void TTeamAssemblePageController::showDialogTab()
{
    // Built on showing because the map data is set separately from construction. Without map data
    // the list stays empty and the next showing tries again. The count is the proxy's, so a filter
    // that hides every row also leads to a rebuild.
    if (m_pActivities->rowCount() == 0)
        rebuildActivities();
    // Must come before the connects below: it drops those of an earlier showing, so showing twice
    // does not run each slot twice, and it replaces m_pStorage.
    takeTeamFinderStorage();
    QString ownName;
    if (m_pGameSession && m_pStorage) {
        m_connections.addConnection(connect(m_pStorage.get(), &TTeamFinderStorage::teamParametersChanged, this,
                                            &TTeamAssemblePageController::onTeamParametersChanged));
        m_connections.addConnection(connect(m_pStorage.get(), &TTeamFinderStorage::membersChanged, this,
                                            &TTeamAssemblePageController::onTeamMembersChanged));
        if (const auto pHandler = teamFinderHandler())
            m_connections.addConnection(connect(pHandler.get(),
                                                &TTeamFinderProtocolMessageHandler::ownTeamUpdateAvailable, this,
                                                &TTeamAssemblePageController::onOwnTeamUpdateAvailable));
        ownName = ownCharacterName();
    }
    // The signals only report later changes, so the slots are called once by hand to show what the
    // storage already holds. This one also runs without a storage, to put the form back to default
    // parameters.
    onTeamParametersChanged();
    if (m_pStorage)
        onTeamMembersChanged();
    // Asks for current team data after the signals are connected, so the change it brings reaches
    // the slots; until then the page shows the stored state.
    onOwnTeamUpdateAvailable();
    m_pMembers->membersModel().setOwnCharacterName(ownName);
}

void TTeamAssemblePageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

void TTeamAssemblePageController::onTeamParametersChanged()
{
    // Default parameters replace the form's values when there is no storage, so nothing of an
    // earlier session's team stays in it.
    m_settings.setFromParameters(m_pStorage ? m_pStorage->getTeamParameters() : TTeamParameters());
    // Both assemblyStarted and activityName read the stored activity and share this signal, so a
    // changed activity refreshes the two together.
    Q_EMIT assemblyStartedChanged();
}

void TTeamAssemblePageController::onTeamMembersChanged()
{
    if (!m_pStorage)
        return;
    // Setting the members also recounts them, and showValidationErrors depends on the accepted
    // count from here.
    m_pMembers->setMembers(m_pStorage->getMembers());
}

void TTeamAssemblePageController::onOwnTeamUpdateAvailable()
{
    if (const auto pHandler = teamFinderHandler())
        pHandler->sendRequestTeamData();
}

uint TTeamAssemblePageController::getLeaderlevel() const
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    // Missing player data gives the same 2 as a missing session.
    return pPlayerData ? pPlayerData->getLevel() : 2;
}

bool TTeamAssemblePageController::showValidationErrors()
{
    // The accepted members are passed in because the settings object does not know the team's
    // current members.
    const QStringList errors = m_settings.validationErrors(m_pMembers->countAccepted());
    if (errors.isEmpty())
        return false;
    // A dialog that fails to open is only logged. The result is still true, so invalid settings
    // are not sent even when the player could not be told why.
    try {
        m_errorDialog.showMessage(qtTrId("error"), errors.join(QStringLiteral("<br>\n")), createOkButtons());
    } catch (const std::exception& error) {
        qCWarning(teamAssembleLog) << "The team settings' errors could not be shown:" << error.what();
    }
    return true;
}

TTeamParameters TTeamAssemblePageController::parametersToList(int activityRow) const
{
    TTeamParameters parameters;
    m_settings.toParameters(parameters);
    // The row is the proxy's, after filtering and sorting, so it has to be mapped back by the
    // proxy and must not index the source model directly.
    const TActivity* pActivity = m_pActivities->activityAtProxyRow(activityRow);
    if (pActivity == nullptr)
        throw std::runtime_error("Index out of bound in TActivitiesModel");
    parameters.Activity = pActivity->activity;
    // Comes after the form's values are copied, since it fills whichever size the form left unset.
    completeTeamSizes(parameters);
    return parameters;
}

void TTeamAssemblePageController::sendAssembleTeam(int action, const TTeamParameters* pParameters) const
{
    const auto pHandler = teamFinderHandler();
    if (!pHandler)
        return;
    pb::GameclientMessageTeamFinderAssembleTeam message;
    message.set_action(static_cast<pb::ASSEMBLE_TEAM_ACTION>(action));
    // Calling mutable_settings creates the sub-message, so it is reached only with parameters; a
    // null pointer sends the action alone.
    if (pParameters != nullptr)
        writeTeamSettingsToMessage(*message.mutable_settings(), *pParameters);
    Q_EMIT pHandler->sendTeamFinderAssembleTeam(message);
}

void TTeamAssemblePageController::onStartAssembleTeamClicked(int ActivityRowIndex)
{
    const auto pHandler = teamFinderHandler();
    if (!m_pGameSession || !m_pStorage || !pHandler)
        return;
    if (showValidationErrors())
        return;
    TTeamParameters parameters;
    // parametersToList throws for a row without an activity, for example when nothing is selected.
    // Catching it here ends the start before anything is stored or sent.
    try {
        parameters = parametersToList(ActivityRowIndex);
    } catch (const std::exception& error) {
        qCWarning(teamAssembleLog) << "The team is not listed for the activity row" << ActivityRowIndex << ":"
                                   << error.what();
        return;
    }
    // The local storage takes the parameters before the message goes out, so it does not wait for
    // an answer.
    pHandler->getTeamFinderStorage()->setTeamParameters(parameters);
    sendAssembleTeam(pb::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM, &parameters);
}

void TTeamAssemblePageController::onUpdateTeamSettingsClicked()
{
    if (!m_pGameSession || !m_pStorage)
        return;
    if (showValidationErrors())
        return;
    // The stored parameters keep the listed activity; the sizes go as the form has them.
    TTeamParameters parameters = m_pStorage->getTeamParameters();
    // The form is written over the stored copy, which carries along what the form does not hold.
    // The storage itself is not changed here.
    m_settings.toParameters(parameters);
    sendAssembleTeam(pb::ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM, &parameters);
}

void TTeamAssemblePageController::onUnlistTeamClicked()
{
    if (!m_pGameSession || !m_pStorage)
        return;
    m_pStorage->clearOwnTeam();
    // Unlisting needs no settings, so the message carries only the action.
    sendAssembleTeam(pb::ASSEMBLE_TEAM_ACTION_UNLISTTEAM, nullptr);
}

void TTeamAssemblePageController::onEditMemberStatusClicked(uint CharacterIDRaw, uint CurrentStatusRaw)
{
    const auto pHandler = teamFinderHandler();
    if (!m_pGameSession || !pHandler || !contextMenuControllerInstance)
        return;
    // The view passes plain numbers, and its row may have left the team since it was drawn, so
    // both are checked before a menu is built.
    if (!m_pMembers->membersModel().hasMember(CharacterIDRaw) || CurrentStatusRaw > TeamFinderStatusRejected) {
        qCWarning(teamAssembleLog) << "The member menu ignores the character" << CharacterIDRaw << "with status"
                                   << CurrentStatusRaw << ", which the own team does not hold";
        return;
    }
    // The three states a leader can set. The loop leaves out the current one: an invited character
    // gets accept and reject, while an open request gets all three.
    const struct
    {
        const char* textId;
        int status;
    } entries[] = {
        {"accept", TeamFinderStatusAccepted},
        {"temfinder_invite", TeamFinderStatusInvited},
        {"temfinder_reject", TeamFinderStatusRejected},
    };
    // The menu controller is shared with other users such as the join page, so their entries have
    // to go first.
    contextMenuControllerInstance->clearEntries();
    for (const auto& entry : entries) {
        if (int(CurrentStatusRaw) == entry.status)
            continue;
        TContextMenuEntryItem* pEntry = contextMenuControllerInstance->addEntry(qtTrId(entry.textId), QString());
        // The entry is the connection's context, so the connection ends with it. The lambda copies
        // the handler pointer and both numbers and does not capture the page or the loop variable.
        connect(pEntry, &TContextMenuEntryItem::triggered, pEntry,
                [pHandler, characterId = quint32(CharacterIDRaw), status = entry.status] {
                    pHandler->sendChangeMemberStatus(characterId, status);
                });
    }
    contextMenuControllerInstance->showContextMenu();
}

}  // namespace marok::gamewindow
