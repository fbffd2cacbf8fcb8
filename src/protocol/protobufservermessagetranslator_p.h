#pragma once

// Shared by the files of TProtobufServerMessageTranslator and its generated dispatch table;
// not part of the protocol component's interface.

#include <array>

namespace marok::protobuf::protocol {
class GameserverMessage;
}  // namespace marok::protobuf::protocol

namespace marok::protocol {

class TProtobufServerMessageTranslator;

namespace detail {

// Reads the body of one opcode into the envelope, whose type is already set.
using TServerMessageReader = void (*)(TProtobufServerMessageTranslator&, marok::protobuf::protocol::GameserverMessage&);
using TServerMessageReaders = std::array<TServerMessageReader, 256>;

// The reader of every opcode that has one, null elsewhere. Generated from the schema by
// src/protocol/codegen/generate_server_message_readers.py.
const TServerMessageReaders& serverMessageReaders();

}  // namespace detail

}  // namespace marok::protocol
