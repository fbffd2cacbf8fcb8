#pragma once

#include <QObject>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageBugReport;
}

namespace marok::reporting {

// Sends the player's bug reports.
class TBugReportProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBugReportProtocolMessageHandler(QObject* pParent = nullptr);
    ~TBugReportProtocolMessageHandler() override;

Q_SIGNALS:
    void sendBugReport(const marok::protobuf::protocol::GameclientMessageBugReport& Message);
};

}  // namespace marok::reporting
