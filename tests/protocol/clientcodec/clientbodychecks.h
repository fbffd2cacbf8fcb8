#pragma once

#include "appearances/appearancetypesets.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocolmessagepointers.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace marok::test {

// An envelope whose type is the body's own opcode, its body filled by `fill`. The filler is a
// template parameter, not a std::function: the body tables pass hundreds of lambdas, and each
// std::function of one is a handful more functions to compile.
template <typename Body, typename Fill>
marok::protobuf::TGameclientMessagePointer envelope(Fill fill)
{
    using namespace marok::protobuf::protocol;
    auto pMessage = std::make_shared<GameclientMessage>();
    pMessage->set_type(static_cast<GAMECLIENT_MESSAGE_TYPE>(Body::kExtensionFieldNumber));
    fill(*pMessage->MutableExtension(Body::extension));
    return pMessage;
}

// An envelope whose type is the body's own opcode, with an empty body.
template <typename Body>
marok::protobuf::TGameclientMessagePointer envelope()
{
    return envelope<Body>([](Body&) {});
}

template <typename... Bodies>
std::vector<int> clientMessageTypes()
{
    return {Bodies::kExtensionFieldNumber...};
}

// A client message and its whole payload written out by hand from the wire layout: opcode,
// then body, as hex; blanks only group the items.
struct TClientBodyCase
{
    const char* name;
    marok::protobuf::TGameclientMessagePointer message;
    const char* hex;
};

void PrintTo(const TClientBodyCase& bodyCase, std::ostream* pStream);

// A client message that must not be sent. It is built inside the test, as a message holding a
// value outside its enumeration can only be made where assertions are off.
struct TRefusedClientMessageCase
{
    const char* name;
    marok::protobuf::TGameclientMessagePointer (*build)();
};

void PrintTo(const TRefusedClientMessageCase& refusedCase, std::ostream* pStream);

// The payload the client would send, or nothing when the message is refused.
std::optional<QByteArray> encodeClientMessage(const marok::protobuf::TGameclientMessagePointer& pMessage,
                                              const marok::appearances::TAppearanceTypeSets& sets = {});

// Expects a payload equal to the hex written out by hand; blanks in it only group the items.
void expectPayload(const std::optional<QByteArray>& payload, const char* hex);

// A refused message leaves nothing in the buffer, and the next message, one without a body
// whose opcode is `nextHex`, goes out clean.
void expectRefusedLeavingTheBufferClean(const marok::protobuf::TGameclientMessagePointer& pMessage,
                                        const marok::protobuf::TGameclientMessagePointer& pNext, const char* nextHex);

// Every type has either a body writer or no body at all, never both.
void expectWrittenOrOpcodeOnly(const std::vector<int>& types);

}  // namespace marok::test
