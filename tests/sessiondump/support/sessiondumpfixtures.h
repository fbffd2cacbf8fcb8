#pragma once

#include "protobuf/protocolmessagepointers.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <vector>

namespace marok::protocol {
class TProtocolMessageQueue;
}

namespace marok::test {

// A fixture of tools/sessiondumpkit, written at build time: its file and its manifest entry
// (see the kit's description of the manifest).
QString sessiondumpFixturePath(const QString& name);
QJsonObject sessiondumpFixture(const QString& name);

// Runs marok-sessiondump with `command` over `path`.
struct TSessiondumpToolRun
{
    int exitCode = -1;
    QStringList standardOutput;
    QString standardError;
};
TSessiondumpToolRun runSessiondumpTool(const QString& command, const QString& path);

// Every server envelope a queue delivers, in order, and its client messages.
class TDeliveredMessages
{
public:
    explicit TDeliveredMessages(marok::protocol::TProtocolMessageQueue& queue);

    std::vector<marok::protobuf::TGameserverMessagePointer> server;
    std::vector<marok::protobuf::TGameclientMessagePointer> client;
};

// The envelope's bytes without its metadata, for comparing what two roads made of a message.
QByteArray withoutMetadata(const marok::protobuf::protocol::GameserverMessage& message);

}  // namespace marok::test
