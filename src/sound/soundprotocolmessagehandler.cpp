/*
 * Turns a server sound trigger into one controller call, made of the trigger type as an int and a
 * sound id. expectedId reads only the id field that fits the type, and whatever it cannot use
 * becomes id 0. The controller is still called then, so it has to cope with 0.
 */
#include "sound/soundprotocolmessagehandler.h"

#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "sound/soundcontroller.h"

namespace marok::sound {

namespace {

using marok::protobuf::protocol::GameserverMessageSoundTrigger;

// The id of the field the trigger's kind expects; 0 when the message carries another one.
TSoundEffectID expectedId(const GameserverMessageSoundTrigger& Message)
{
    // Ids that do not fit 16 bits become 0 as a whole: 65535 passes, 65536 does not.
    const auto narrow = [](quint32 Value) { return Value <= 0xFFFF ? static_cast<TSoundEffectID>(Value) : 0; };
    switch (Message.trigger_type()) {
    case marok::protobuf::protocol::SOUND_TRIGGER_TYPE_AMBIENCE_STREAM:
        return Message.has_ambience_stream_id() ? narrow(Message.ambience_stream_id()) : 0;
    case marok::protobuf::protocol::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE:
        return Message.has_music_template_id() ? narrow(Message.music_template_id()) : 0;
    case marok::protobuf::protocol::SOUND_TRIGGER_TYPE_NUMERIC_SOUND:
        return Message.has_sound_effect_id() ? narrow(Message.sound_effect_id()) : 0;
    }
    // Trigger types without a case above end here, with the same 0 that a missing field gives.
    return 0;
}

}  // namespace

TSoundProtocolMessageHandler::TSoundProtocolMessageHandler(std::shared_ptr<TSoundController> pSoundController,
                                                           QObject* pParent)
    : QObject(pParent)
    , m_pSoundController(std::move(pSoundController))
{
}

TSoundProtocolMessageHandler::~TSoundProtocolMessageHandler() = default;

void TSoundProtocolMessageHandler::handleSoundTriggerMessage(const GameserverMessageSoundTrigger& Message)
{
    if (m_pSoundController)
        m_pSoundController->handleSoundTrigger(static_cast<int>(Message.trigger_type()), expectedId(Message));
}

}  // namespace marok::sound
