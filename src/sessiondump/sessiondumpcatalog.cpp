#include "sessiondump/sessiondumpcatalog.h"

#include <QJsonArray>
#include <QJsonObject>

namespace marok::sessiondump {

void TSessiondumpCatalog::parseJson(const QJsonDocument& document)
{
    const QJsonObject root = document.object();
    for (const QJsonValue& value : root.value(QStringLiteral("sessiondumps")).toArray()) {
        const QJsonObject object = value.toObject();
        TSessiondumpCatalogEntry entry;
        entry.url = QUrl(object.value(QStringLiteral("url")).toString());
        entry.fileSize = object.value(QStringLiteral("filesize")).toInt();
        entry.durationMilliseconds = object.value(QStringLiteral("durationMilliseconds")).toInt();
        entry.hintsUrl = QUrl(object.value(QStringLiteral("hints")).toString());
        entry.hasHints = entry.hintsUrl != QUrl();
        m_entries.push_back(entry);
    }
    if (root.contains(QStringLiteral("autoplayIndex")))
        m_autoplayIndex = root.value(QStringLiteral("autoplayIndex")).toInt(NO_AUTOPLAY_INDEX);
}

}  // namespace marok::sessiondump
