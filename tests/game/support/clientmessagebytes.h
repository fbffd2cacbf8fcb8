#pragma once

#include "appearances/specialappearances.h"
#include "protobuf/protocolmessagepointers.h"

#include <QByteArray>

#include <functional>
#include <vector>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::test {

// The bytes the client translator writes for an envelope: the opcode, then the body.
// Types in the sets carry their extra bytes (a tier for an upgradeable one).
QByteArray translatedClientMessage(const marok::protobuf::TGameclientMessagePointer& pEnvelope,
                                   const marok::appearances::TAppearanceTypeSets& appearanceTypeSets = {});

// The client messages the queue hands on while `act` runs.
std::vector<marok::protobuf::TGameclientMessagePointer> clientMessagesSentDuring(
    marok::protocol::TProtocolMessageQueue& queue, const std::function<void()>& act);

}  // namespace marok::test
