#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace marok::protobuf::protocol {
class GameclientMessageBugReport;
}
namespace marok::worldmap {
class TWorldMapCoordinate;
}

namespace marok::reporting {

// Sends the player's bug reports.
class TBugReportProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TBugReportProtocolMessageHandler(QObject* pParent = nullptr);
    ~TBugReportProtocolMessageHandler() override;

    // A fault of the map at the field.
    void sendMapBugReport(const QString& comment, const marok::worldmap::TWorldMapCoordinate& coordinate);
    // A typo in what the speaker said; the dialog takes both from the chat line reported.
    void sendTypoReport(const QString& comment, const QString& speaker, const QString& text);
    // A technical problem.
    void sendBugReportCategory2(const QString& comment);
    // Anything else.
    void sendBugReportCategory3(const QString& comment);

Q_SIGNALS:
    void sendBugReport(const marok::protobuf::protocol::GameclientMessageBugReport& Message);

private:
    void sendCommentOnlyReport(quint32 classification, const QString& comment);
};

}  // namespace marok::reporting
