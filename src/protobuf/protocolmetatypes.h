#pragma once

#include "protobuf/protocol/envelopes.pb.h"
#include "protobuf/protocolmessagepointers.h"

#include <QMetaType>

// Message classes that cross signals and slots. Only what a queued connection or a
// QVariant needs is declared here; direct connections need no registration.
Q_DECLARE_METATYPE(marok::protobuf::protocol::GameserverMessage)
Q_DECLARE_METATYPE(marok::protobuf::protocol::GameclientMessage)
Q_DECLARE_METATYPE(marok::protobuf::protocol::GameserverMessageMetaData)
Q_DECLARE_METATYPE(marok::protobuf::protocol::GameclientMessageMetaData)
Q_DECLARE_METATYPE(marok::protobuf::TGameserverMessagePointer)
Q_DECLARE_METATYPE(marok::protobuf::TGameclientMessagePointer)

namespace marok::protobuf {

// Registers the classes above with Qt's type system; safe to call more than once.
void registerProtocolMetaTypes();

}  // namespace marok::protobuf
