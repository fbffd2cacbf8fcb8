#pragma once

#include <memory>

namespace marok::protobuf {

namespace protocol {
class GameserverMessage;
class GameclientMessage;
}  // namespace protocol

// Envelopes travel by shared pointer between translators, processors and the message
// queue, so that they are never copied on their way. The classes are only declared here:
// a pointer is passed on without the schema's headers, which only the files that read or
// build an envelope include.
using TGameserverMessagePointer = std::shared_ptr<protocol::GameserverMessage>;
using TGameclientMessagePointer = std::shared_ptr<protocol::GameclientMessage>;

}  // namespace marok::protobuf
