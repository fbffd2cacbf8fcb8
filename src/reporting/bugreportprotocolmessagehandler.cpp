/*
 * Builds a protobuf message for each bug report, lets fillBugReportMessage set what all kinds
 * share, adds the position or the typo where the kind has one, and emits the result as
 * sendBugReport. Nothing is kept between calls, so one report never affects the next. The signal
 * is the only way out: until the session part has connected it to the message queue, a report goes
 * nowhere.
 */
#include "reporting/bugreportprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_reports_requests.pb.h"
#include "protocol/protobufobjectpositionhelper.h"
#include "reporting/bugreportmessage.h"
#include "shared/geometry/worldmapcoordinate.h"

namespace marok::reporting {

namespace {

// Taken from the protocol's own enum, so the check in fillBugReportMessage accepts them; unsigned
// to match its parameter.
constexpr quint32 MAP_CLASSIFICATION = marok::protobuf::protocol::BUG_REPORT_CLASSIFICATION_MAP;
constexpr quint32 TYPO_CLASSIFICATION = marok::protobuf::protocol::BUG_REPORT_CLASSIFICATION_TYPO;
constexpr quint32 TECHNICAL_CLASSIFICATION = marok::protobuf::protocol::BUG_REPORT_CLASSIFICATION_TECHNICAL;
constexpr quint32 OTHER_CLASSIFICATION = marok::protobuf::protocol::BUG_REPORT_CLASSIFICATION_OTHER;

}  // namespace

TBugReportProtocolMessageHandler::TBugReportProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TBugReportProtocolMessageHandler::~TBugReportProtocolMessageHandler() = default;

void TBugReportProtocolMessageHandler::sendMapBugReport(const QString& comment,
                                                        const marok::worldmap::TWorldMapCoordinate& coordinate)
{
    marok::protobuf::protocol::GameclientMessageBugReport report;
    fillBugReportMessage(report, MAP_CLASSIFICATION, comment);
    marok::protocol::setProtobufCoordinate(*report.mutable_position(), coordinate);
    // The report is a local: a directly connected receiver has to use or copy it before the emit
    // returns.
    Q_EMIT sendBugReport(report);
}

void TBugReportProtocolMessageHandler::sendTypoReport(const QString& comment, const QString& speaker,
                                                      const QString& text)
{
    marok::protobuf::protocol::GameclientMessageBugReport report;
    fillBugReportMessage(report, TYPO_CLASSIFICATION, comment);
    // Points into the report, which owns the typo part and frees it.
    auto* pTypo = report.mutable_typo();
    pTypo->set_speaker_name(speaker.toStdString());
    pTypo->set_text(text.toStdString());
    Q_EMIT sendBugReport(report);
}

void TBugReportProtocolMessageHandler::sendBugReportCategory2(const QString& comment)
{
    sendCommentOnlyReport(TECHNICAL_CLASSIFICATION, comment);
}

void TBugReportProtocolMessageHandler::sendBugReportCategory3(const QString& comment)
{
    sendCommentOnlyReport(OTHER_CLASSIFICATION, comment);
}

// For the kinds that carry neither position nor typo; both parts stay unset in the message.
void TBugReportProtocolMessageHandler::sendCommentOnlyReport(quint32 classification, const QString& comment)
{
    marok::protobuf::protocol::GameclientMessageBugReport report;
    fillBugReportMessage(report, classification, comment);
    Q_EMIT sendBugReport(report);
}

}  // namespace marok::reporting
