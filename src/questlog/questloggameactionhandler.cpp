/*
 * Turns a track or untrack action into one message that holds the complete resulting set of ids,
 * not just the difference. The current list is read from the storage, changed in a local set and
 * sent out as a signal.
 */
#include "questlog/questloggameactionhandler.h"

#include "gameactions/cyclopediaactions.h"
#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "questlog/questlogstorage.h"

#include <set>

namespace marok::questlog {

using marok::gameactions::TGameActionChangeTrackedQuestflags;

TQuestLogGameActionHandler::TQuestLogGameActionHandler(
    std::shared_ptr<marok::questlog::TQuestLogStorage> pQuestLogStorage, QObject* pParent)
    : QObject(pParent)
    , m_pQuestLogStorage(std::move(pQuestLogStorage))
{
}

TQuestLogGameActionHandler::~TQuestLogGameActionHandler() = default;

void TQuestLogGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // This type check is what makes the unchecked pointer cast below valid.
    if (!pGameAction || pGameAction->getType() != TGameActionChangeTrackedQuestflags::TYPE_ID)
        return;
    handleChangeTrackedQuestflagsGameAction(std::static_pointer_cast<TGameActionChangeTrackedQuestflags>(pGameAction));
}

void TQuestLogGameActionHandler::handleChangeTrackedQuestflagsGameAction(
    const std::shared_ptr<TGameActionChangeTrackedQuestflags>& pAction)
{
    // A set drops duplicates: with 5 and 9 tracked, tracking 9 and 7 sends 5, 7, 9.
    std::set<quint16> ids;
    for (const TTrackedQuestFlag& flag : m_pQuestLogStorage->getTrackedQuestFlags())
        ids.insert(flag.QuestflagId);
    for (const quint16 id : pAction->getQuestIds()) {
        // Any other mode leaves the set as it was.
        if (pAction->getMode() == TGameActionChangeTrackedQuestflags::Track)
            ids.insert(id);
        else if (pAction->getMode() == TGameActionChangeTrackedQuestflags::Untrack)
            ids.erase(id);
    }
    marok::protobuf::protocol::GameclientMessageTrackQuestflags message;
    for (const quint16 id : ids)
        message.add_quest_ids(id);
    // Emitted even when nothing changed or the set is empty; untracking the last id sends an empty
    // list.
    Q_EMIT sendTrackQuestflags(message);
}

}  // namespace marok::questlog
