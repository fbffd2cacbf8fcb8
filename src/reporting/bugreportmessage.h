#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::protobuf::protocol {
class GameclientMessageBugReport;
}

namespace marok::reporting {

// Sets the report's classification (0 map, 1 typo, 2 technical, 3 other) and its comment; the
// caller adds the map position or the typo. Any other classification throws
// std::invalid_argument "Invalid enum value" and leaves the message as it was.
void fillBugReportMessage(marok::protobuf::protocol::GameclientMessageBugReport& Message, quint32 classification,
                          const QString& comment);

}  // namespace marok::reporting
