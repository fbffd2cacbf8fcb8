/*
 * Translates between quest log messages and the storage. Requests leave as signals, and answers
 * come back through the handle methods, which convert the protobuf fields to plain structs before
 * storing them. Nothing here remembers which request was made: each answer is stored by what it
 * contains. Tracked flags arrive either as a full list, which replaces the stored one, or as
 * updates, which are passed on one by one.
 */
#include "questlog/questlogprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_tournament_highscores.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "questlog/questlogstorage.h"
#include "shared/clock/clockservice.h"

namespace marok::questlog {

namespace pb = marok::protobuf::protocol;

TQuestLogProtocolMessageHandler::TQuestLogProtocolMessageHandler(std::shared_ptr<TQuestLogStorage> pQuestLogStorage,
                                                                 std::shared_ptr<::shared::IClockService> pClockService,
                                                                 QObject* pParent)
    : QObject(pParent)
    , m_pQuestLogStorage(std::move(pQuestLogStorage))
    , m_pClockService(std::move(pClockService))
{
}

TQuestLogProtocolMessageHandler::~TQuestLogProtocolMessageHandler() = default;

void TQuestLogProtocolMessageHandler::requestQuestLog()
{
    Q_EMIT sendGetQuestLog(pb::GameclientMessageGetQuestLog());
}

void TQuestLogProtocolMessageHandler::requestQuestLine(int questLineId)
{
    pb::GameclientMessageGetQuestLine message;
    // The cast keeps the low 16 bits, so 70000 would go out as 4464.
    message.set_quest_id(static_cast<quint16>(questLineId));
    Q_EMIT sendGetQuestLine(message);
}

void TQuestLogProtocolMessageHandler::handleQuestLogMessage(const pb::GameserverMessageQuestLog& Message)
{
    std::vector<TQuestLine> lines;
    lines.reserve(static_cast<std::size_t>(Message.quest_lines_size()));
    // The empty last member is the list of parts: a line starts without any, and
    // handleQuestLineMessage delivers them later.
    for (const pb::QuestLine& line : Message.quest_lines())
        lines.push_back(
            {static_cast<int>(line.quest_line_id()), QString::fromStdString(line.name()), line.completed(), {}});
    // The parts fetched before go with the old lines.
    m_pQuestLogStorage->setQuestLines(std::move(lines));
}

void TQuestLogProtocolMessageHandler::handleQuestLineMessage(const pb::GameserverMessageQuestLine& Message)
{
    std::vector<TQuestLinePart> parts;
    parts.reserve(static_cast<std::size_t>(Message.quest_flags_size()));
    for (const pb::QuestFlag& flag : Message.quest_flags())
        parts.push_back({static_cast<quint16>(flag.quest_flag_id()), QString::fromStdString(flag.name()),
                         QString::fromStdString(flag.description())});
    // The line is chosen by the id in the message and not by the last request, so answers for
    // several lines may come in any order.
    m_pQuestLogStorage->setQuestLineParts(static_cast<int>(Message.quest_line_id()), std::move(parts));
}

void TQuestLogProtocolMessageHandler::handleTrackedQuestflagsMessage(
    const pb::GameserverMessageTrackQuestflags& Message)
{
    // Read once, so all flags of one update carry the same time. Without a clock the time is 0,
    // the same as for a full list.
    const qint64 now = m_pClockService ? m_pClockService->currentTimestampMilliseconds() : 0;
    const bool fullList = Message.is_full_list();
    // The allowance is taken from full lists only; an update leaves the stored one alone. The mask
    // keeps the low byte, so 300 would be stored as 44.
    if (fullList)
        m_pQuestLogStorage->setCanTrackAdditionalQuestflags(
            static_cast<int>(Message.additional_trackable_questflags() & 0xFF));
    std::vector<TTrackedQuestFlag> flags;
    for (const pb::QuestflagInfo& info : Message.questflags()) {
        TTrackedQuestFlag flag;
        flag.QuestflagId = static_cast<quint16>(info.questflag_id());
        // In an update the quest line name stays empty, so updateTrackedQuestFlag gets a flag that
        // does not say which line it belongs to.
        if (fullList)
            flag.QuestLineName = QString::fromStdString(info.quest_line_name());
        flag.Name = QString::fromStdString(info.quest_line_part());
        flag.Description = QString::fromStdString(info.description());
        // Only flags from an update get a clock time; 0 means the flag came with a full list or
        // that there was no clock.
        flag.UpdateTime = fullList ? 0 : now;
        flags.push_back(flag);
    }
    if (fullList) {
        m_pQuestLogStorage->setTrackedQuestFlags(std::move(flags));
        // The vector has been moved from at this point, so the loop below must not run on it.
        return;
    }
    // Passed on in message order: if an id occurs twice, its later entry is handed over last.
    for (const TTrackedQuestFlag& flag : flags)
        m_pQuestLogStorage->updateTrackedQuestFlag(flag);
}

}  // namespace marok::questlog
