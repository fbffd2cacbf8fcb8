#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QMap>
#include <QString>

namespace shared {

// The fields of one crash report: field name -> text, ordered by name. It is what the crash
// handler keeps for the running process and what the report file of an earlier crash holds.
class TCrashReportData
{
public:
    using TFields = QMap<QString, QString>;

    TCrashReportData() = default;
    // Every member of a JSON object becomes one field; members that are not strings give empty
    // texts. Bytes that are not a JSON object give no fields.
    explicit TCrashReportData(const QByteArray& json);

    // The value of a field for assignment; a missing field is created empty.
    QString& operator[](const QString& name) { return m_fields[name]; }
    QString value(const QString& name) const { return m_fields.value(name); }
    bool contains(const QString& name) const { return m_fields.contains(name); }
    // The number of fields removed (0 or 1).
    int remove(const QString& name) { return m_fields.remove(name); }

    const TFields& fields() const { return m_fields; }
    bool isEmpty() const { return m_fields.isEmpty(); }

    bool operator==(const TCrashReportData& other) const { return m_fields == other.m_fields; }
    bool operator!=(const TCrashReportData& other) const { return !(*this == other); }

private:
    TFields m_fields;
};

// One JSON object with one string member per field.
QJsonDocument toJsonDocument(const TCrashReportData& data);

}  // namespace shared
