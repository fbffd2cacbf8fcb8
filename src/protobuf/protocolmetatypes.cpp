/*
 * Makes the envelopes, their metadata and the shared pointers to them known to Qt at run time,
 * which queued connections need before they can copy such arguments.
 */
#include "protobuf/protocolmetatypes.h"

namespace marok::protobuf {

void registerProtocolMetaTypes()
{
    qRegisterMetaType<protocol::GameserverMessage>("marok::protobuf::protocol::GameserverMessage");
    qRegisterMetaType<protocol::GameclientMessage>("marok::protobuf::protocol::GameclientMessage");
    qRegisterMetaType<protocol::GameserverMessageMetaData>("marok::protobuf::protocol::GameserverMessageMetaData");
    qRegisterMetaType<protocol::GameclientMessageMetaData>("marok::protobuf::protocol::GameclientMessageMetaData");
    // Registered under the alias, so signatures spelled with it resolve.
    qRegisterMetaType<TGameserverMessagePointer>("marok::protobuf::TGameserverMessagePointer");
    qRegisterMetaType<TGameclientMessagePointer>("marok::protobuf::TGameclientMessagePointer");
}

}  // namespace marok::protobuf
