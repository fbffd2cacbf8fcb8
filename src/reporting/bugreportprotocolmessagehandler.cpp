#include "reporting/bugreportprotocolmessagehandler.h"

namespace marok::reporting {

TBugReportProtocolMessageHandler::TBugReportProtocolMessageHandler(QObject* pParent)
    : QObject(pParent)
{
}

TBugReportProtocolMessageHandler::~TBugReportProtocolMessageHandler() = default;

}  // namespace marok::reporting
