/*
 * Fills what every bug report shares, the classification and the comment as UTF-8.
 */
#include "reporting/bugreportmessage.h"

#include "protobuf/protocol/gameclient_reports_requests.pb.h"

#include <stdexcept>

namespace marok::reporting {

void fillBugReportMessage(marok::protobuf::protocol::GameclientMessageBugReport& Message, quint32 classification,
                          const QString& comment)
{
    namespace pb = marok::protobuf::protocol;
    // The upper bound is compared unsigned, before the cast to int can turn 4294967295 into -1;
    // IsValid then refuses gaps between the enum's values.
    if (classification > quint32(pb::BUG_REPORT_CLASSIFICATION_MAX)
        || !pb::BUG_REPORT_CLASSIFICATION_IsValid(static_cast<int>(classification)))
        throw std::invalid_argument("Invalid enum value");
    Message.set_classification(static_cast<pb::BUG_REPORT_CLASSIFICATION>(classification));
    Message.set_comment(comment.toStdString());
}

}  // namespace marok::reporting
