// Bodies of the quest log messages.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/shared_rewards.pb.h"
#include "shared/io/iodevicereader.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

void TProtobufServerMessageTranslator::parseQuestLog(GameserverMessageQuestLog& message)
{
    const quint16 count = m_pReader->readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        QuestLine* pLine = message.add_quest_lines();
        pLine->set_quest_line_id(m_pReader->readUInt16());
        pLine->set_name(m_pReader->readString().toStdString());
        pLine->set_completed(m_pReader->readBool());
    }
}

void TProtobufServerMessageTranslator::parseQuestLine(GameserverMessageQuestLine& message)
{
    message.set_quest_line_id(m_pReader->readUInt16());
    const quint8 count = m_pReader->readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        QuestFlag* pFlag = message.add_quest_flags();
        pFlag->set_quest_flag_id(m_pReader->readUInt16());
        pFlag->set_name(m_pReader->readString().toStdString());
        pFlag->set_description(m_pReader->readString().toStdString());
    }
}

void TProtobufServerMessageTranslator::parseTrackQuestflags(GameserverMessageTrackQuestflags& message)
{
    const bool isFullList = m_pReader->readBool();
    // A single update carries exactly one flag and no line name.
    int count = 1;
    if (isFullList) {
        message.set_additional_trackable_questflags(m_pReader->readUInt8());
        message.set_is_full_list(true);
        count = m_pReader->readUInt8();
    }
    for (int i = 0; i < count; ++i) {
        QuestflagInfo* pInfo = message.add_questflags();
        pInfo->set_questflag_id(m_pReader->readUInt16());
        if (isFullList)
            pInfo->set_quest_line_name(m_pReader->readString().toStdString());
        pInfo->set_quest_line_part(m_pReader->readString().toStdString());
        pInfo->set_description(m_pReader->readString().toStdString());
    }
}

}  // namespace marok::protocol
