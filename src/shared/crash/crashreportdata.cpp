#include "shared/crash/crashreportdata.h"

#include <QJsonObject>

namespace shared {

TCrashReportData::TCrashReportData(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        m_fields.insert(it.key(), it.value().toString());
}

QJsonDocument toJsonDocument(const TCrashReportData& data)
{
    QJsonObject object;
    for (auto it = data.fields().constBegin(); it != data.fields().constEnd(); ++it)
        object.insert(it.key(), it.value());
    return QJsonDocument(object);
}

}  // namespace shared
