#include "shared/crash/crashreporttemplate.h"

#include "shared/crash/crashjsontext.h"
#include "shared/crash/signalsafewriter.h"
#include "shared/logging/recentlogmessages.h"

namespace shared {

const QString TCrashReportTemplate::LOG_MESSAGES_FIELD = QStringLiteral("LogMessages");
const QString TCrashReportTemplate::TIMESTAMP_FIELD = QStringLiteral("Timestamp");

namespace {

QByteArray memberStart(const QString& name)
{
    return "    " + quotedJsonString(name.toUtf8()) + ": ";
}

}  // namespace

TCrashReportTemplate::TCrashReportTemplate(const TCrashReportData& fields)
{
    TCrashReportData::TFields members = fields.fields();
    // Placeholders keep the two filled-in members at their place in name order.
    members.insert(LOG_MESSAGES_FIELD, {});
    members.insert(TIMESTAMP_FIELD, {});
    for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
        if (it.key() == LOG_MESSAGES_FIELD)
            m_members.push_back({EMemberKind::LogMessages, memberStart(it.key()) + '"'});
        else if (it.key() == TIMESTAMP_FIELD)
            m_members.push_back({EMemberKind::Timestamp, memberStart(it.key()) + '"'});
        else
            m_members.push_back({EMemberKind::Fixed, memberStart(it.key()) + quotedJsonString(it.value().toUtf8())});
    }
}

void TCrashReportTemplate::write(TSignalSafeWriter& writer, const TRecentLogMessages& logMessages,
                                 quint64 timestamp) const
{
    writer.write("{\n");
    bool first = true;
    for (const TMember& member : m_members) {
        if (member.kind == EMemberKind::LogMessages && logMessages.isEmpty())
            continue;
        if (!first)
            writer.write(",\n");
        first = false;
        writer.write(member.text.constData(), static_cast<std::size_t>(member.text.size()));
        if (member.kind == EMemberKind::LogMessages) {
            logMessages.writeAsJsonStringContents(writer);
            writer.write("\"");
        } else if (member.kind == EMemberKind::Timestamp) {
            writer.writeDecimal(timestamp).write("\"");
        }
    }
    writer.write("\n}\n");
}

}  // namespace shared
