/*
 * Supplies the session-dump tests with inputs and with ways to observe results. A fixture's dump
 * and its manifest entry are found under the same name, so a test can compare what it reads with
 * what was written. Other helpers run the command-line tool as a process, collect what a message
 * queue delivers, and serialize an envelope without its metadata.
 */
#include "sessiondumpfixtures.h"

#include "main/checkoutpaths.h"
#include "main/testsupport.h"
#include "protobuf/protocol/envelopes.pb.h"
#include "protocol/protocolmessagequeue.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace marok::test {

QString sessiondumpFixturePath(const QString& name)
{
    return buildPath(QStringLiteral("tests/sessiondumpkit/") + name + QStringLiteral(".dmp"));
}

QJsonObject sessiondumpFixture(const QString& name)
{
    // Read once per test process. A missing or unreadable manifest becomes an empty object, so
    // every lookup then fails with the fixture's name.
    static const QJsonObject manifest = [] {
        QFile file(buildPath(QStringLiteral("tests/sessiondumpkit/manifest.json")));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }();
    const QJsonObject entry = manifest.value(name).toObject();
    EXPECT_FALSE(entry.isEmpty()) << "no session-dump fixture " << name.toStdString();
    return entry;
}

TSessiondumpToolRun runSessiondumpTool(const QString& command, const QString& path)
{
    const TProcessResult result = runProcess(buildPath(QStringLiteral("tools/bin/marok-sessiondump")), {command, path});
    TSessiondumpToolRun run;
    // A tool that did not start gives -1, so it cannot pass for a success.
    run.exitCode = result.started ? result.exitCode : -1;
    run.standardOutput = QString::fromUtf8(result.standardOutput).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.standardError = QString::fromUtf8(result.standardError);
    return run;
}

TDeliveredMessages::TDeliveredMessages(marok::protocol::TProtocolMessageQueue& queue)
{
    // The lambdas write into this object, so it has to stay in place while the queue delivers.
    QObject::connect(
        &queue, &marok::protocol::TProtocolMessageQueue::receivedMessage, &queue,
        [this](const marok::protobuf::TGameserverMessagePointer& pMessage) { server.push_back(pMessage); });
    QObject::connect(
        &queue, &marok::protocol::TProtocolMessageQueue::clientMessageReadyToProcess, &queue,
        [this](const marok::protobuf::TGameclientMessagePointer& pMessage) { client.push_back(pMessage); });
}

QByteArray withoutMetadata(const marok::protobuf::protocol::GameserverMessage& message)
{
    // Works on a copy, as the message may be shared with others.
    marok::protobuf::protocol::GameserverMessage copy;
    copy.CopyFrom(message);
    copy.clear_meta_data();
    return QByteArray::fromStdString(copy.SerializeAsString());
}

}  // namespace marok::test
