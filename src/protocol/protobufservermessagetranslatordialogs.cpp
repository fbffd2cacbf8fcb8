// Bodies of the buddy list, dialog, sound and notice messages.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_player_state.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_store_purchase.pb.h"
#include "protobuf/protocol/gameserver_text_news.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_chat.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// The values are compared with the raw kind byte and select which of the three id fields receives
// the 16-bit id.
enum ESoundTriggerKind : quint8 {
    AmbienceStream = 0,
    MusicTemplate = 1,
    NumericSound = 2,
};

}  // namespace

// Reads the full record of one buddy. The status change below fills the same BuddyInfo type from a
// much shorter body.
void TProtobufServerMessageTranslator::parseBuddyData(GameserverMessageBuddyData& message)
{
    BuddyInfo* pBuddy = message.mutable_buddy();
    pBuddy->set_character_id(m_cursor.readUInt32());
    pBuddy->set_name(m_cursor.readStringAsUtf8());
    pBuddy->set_description(m_cursor.readStringAsUtf8());
    pBuddy->set_icon(m_cursor.readUInt32());
    pBuddy->set_notify_at_login(m_cursor.readBool());
    setCheckedEnum(*pBuddy, &BuddyInfo::set_status, &BUDDY_STATUS_IsValid, m_cursor.readUInt8(), "BuddyInfo.status");
    // The groups are a one-byte count followed by one-byte ids. A count of 0 leaves the buddy
    // without any group.
    const quint8 groupCount = m_cursor.readUInt8();
    for (quint8 i = 0; i < groupCount; ++i)
        pBuddy->add_group_ids(m_cursor.readUInt8());
}

// Sets only the id and the status. Name, description, icon and groups stay unset, which here means
// that they were not sent and not that they were emptied.
void TProtobufServerMessageTranslator::parseBuddyStatusChange(GameserverMessageBuddyStatusChange& message)
{
    BuddyInfo* pBuddy = message.mutable_buddy();
    pBuddy->set_character_id(m_cursor.readUInt32());
    setCheckedEnum(*pBuddy, &BuddyInfo::set_status, &BUDDY_STATUS_IsValid, m_cursor.readUInt8(), "BuddyInfo.status");
}

// Each group is an id, a name and a flag for whether it can be edited. The names vary in length,
// so a group's start is known only once the one before it has been read.
void TProtobufServerMessageTranslator::parseBuddyGroupData(GameserverMessageBuddyGroupData& message)
{
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        BuddyGroupInfo* pGroup = message.add_groups();
        pGroup->set_group_id(m_cursor.readUInt8());
        pGroup->set_name(m_cursor.readStringAsUtf8());
        pGroup->set_editable(m_cursor.readBool());
    }
    // Read after the last group and stored as sent. It is not derived from the number of groups in
    // the list.
    message.set_remaining_groups(m_cursor.readUInt8());
}

void TProtobufServerMessageTranslator::parseTextForReport(GameserverMessageTextForReport& message)
{
    message.set_statement_id(m_cursor.readUInt32());
    message.set_text(m_cursor.readStringAsUtf8());
    message.set_character_name(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseSoundTrigger(GameserverMessageSoundTrigger& message)
{
    // The raw kind is kept for the switch, which has to follow the wire value to decide whether an
    // id comes next.
    const quint8 kind = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageSoundTrigger::set_trigger_type, &SoundTriggerType_IsValid, kind,
                   "SoundTrigger.trigger_type");
    switch (kind) {
    case AmbienceStream:
        // All three kinds send a 16-bit id in the same place, and only the target field differs.
        // Kind 1 with id 20 sets music_template_id to 20 and leaves the other two unset.
        message.set_ambience_stream_id(m_cursor.readUInt16());
        break;
    case MusicTemplate:
        message.set_music_template_id(m_cursor.readUInt16());
        break;
    case NumericSound:
        message.set_sound_effect_id(m_cursor.readUInt16());
        break;
    // Another kind reads no id, so the three id fields all stay unset.
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::parseRestingAreaState(GameserverMessageRestingAreaState& message)
{
    message.set_in_resting_area(m_cursor.readBool());
    message.set_has_bonus(m_cursor.readBool());
    // The text is read whatever the two flags say, so it takes up space on the wire even when
    // there is no bonus.
    message.set_bonus_text(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseHirelingNameChange(GameserverMessageHirelingNameChange& message)
{
    message.set_creature_id(m_cursor.readUInt32());
    message.set_object_id(m_cursor.readUInt32());
}

void TProtobufServerMessageTranslator::parseStoreError(GameserverMessageStoreError& message)
{
    setCheckedEnum(message, &GameserverMessageStoreError::set_error_type, &StoreError_IsValid, m_cursor.readUInt8(),
                   "StoreError.error_type");
    message.set_message(m_cursor.readStringAsUtf8());
}

// Has the same layout as the store error and store success bodies, a type byte followed by a text,
// but each has its own enum for the type.
void TProtobufServerMessageTranslator::parseShowMessageDialog(GameserverMessageShowMessageDialog& message)
{
    setCheckedEnum(message, &GameserverMessageShowMessageDialog::set_dialog_type, &MessageDialogType_IsValid,
                   m_cursor.readUInt8(), "ShowMessageDialog.dialog_type");
    message.set_message(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseStoreSuccess(GameserverMessageStoreSuccess& message)
{
    setCheckedEnum(message, &GameserverMessageStoreSuccess::set_success_type, &StoreSuccessType_IsValid,
                   m_cursor.readUInt8(), "StoreSuccess.success_type");
    message.set_message(m_cursor.readStringAsUtf8());
}

void TProtobufServerMessageTranslator::parseChannelEvent(GameserverMessageChannelEvent& message)
{
    message.set_channel_id(m_cursor.readUInt16());
    message.set_player_name(m_cursor.readStringAsUtf8());
    // The event comes after the channel id and the player name, so both must be read before it is
    // known what happened.
    setCheckedEnum(message, &GameserverMessageChannelEvent::set_event, &ChannelEventType_IsValid, m_cursor.readUInt8(),
                   "ChannelEvent.event");
}

// Reads the texts, then the list of buttons and the list of choices, and last the key bindings.
// The trailing fields can be reached only by reading both lists to their end.
void TProtobufServerMessageTranslator::parseShowModalDialog(GameserverMessageShowModalDialog& message)
{
    message.set_dialog_id(m_cursor.readUInt32());
    message.set_title(m_cursor.readStringAsUtf8());
    message.set_text(m_cursor.readStringAsUtf8());
    // Buttons and choices have the same layout, so one loop body serves both. The order inside the
    // braces is the order on the wire, and swapping the two would turn buttons into choices.
    for (auto* pList : {message.mutable_buttons(), message.mutable_choices()}) {
        // Each list starts with its own count, so this read must stay inside the outer loop.
        // Counts of 2 and 0 give two buttons and no choices.
        const quint8 count = m_cursor.readUInt8();
        for (quint8 i = 0; i < count; ++i) {
            LabelValuePair* pPair = pList->Add();
            // The label comes before its one-byte value, the reverse of the id-then-name order in
            // the buddy groups.
            pPair->set_label(m_cursor.readStringAsUtf8());
            pPair->set_value(m_cursor.readUInt8());
        }
    }
    // The escape button precedes the enter button. Both are stored as sent and are not compared
    // with the values in the button list.
    message.set_escape_button_id(m_cursor.readUInt8());
    message.set_enter_button_id(m_cursor.readUInt8());
    message.set_keep_open_on_session_end(m_cursor.readBool());
}

}  // namespace marok::protocol
