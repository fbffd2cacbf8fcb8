#pragma once

#include "shared/crash/crashreportdata.h"

#include <QByteArray>

#include <vector>

namespace shared {

class TRecentLogMessages;
class TSignalSafeWriter;

// The report file, prepared while the process is healthy so that the crash path only has to
// write bytes: the members of the report fields as indented JSON, with two members filled in at
// the crash, "LogMessages" (from the recent messages) and "Timestamp" (the time of the crash).
class TCrashReportTemplate
{
public:
    static const QString LOG_MESSAGES_FIELD;
    static const QString TIMESTAMP_FIELD;

    explicit TCrashReportTemplate(const TCrashReportData& fields);

    // Signal-safe. "LogMessages" is left out while there are no messages.
    void write(TSignalSafeWriter& writer, const TRecentLogMessages& logMessages, quint64 timestamp) const;

private:
    enum class EMemberKind { Fixed, LogMessages, Timestamp };
    struct TMember
    {
        EMemberKind kind;
        QByteArray text;  // the whole member, or for the others its text up to the value
    };

    std::vector<TMember> m_members;
};

}  // namespace shared
