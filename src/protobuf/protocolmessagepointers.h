#pragma once

#include "protobuf/protocol/envelopes.pb.h"

#include <memory>

namespace marok::protobuf {

// Envelopes travel by shared pointer between translators, processors and the message
// queue, so that they are never copied on their way.
using TGameserverMessagePointer = std::shared_ptr<protocol::GameserverMessage>;
using TGameclientMessagePointer = std::shared_ptr<protocol::GameclientMessage>;

} // namespace marok::protobuf
