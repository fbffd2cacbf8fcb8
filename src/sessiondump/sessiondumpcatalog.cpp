#include "sessiondump/sessiondumpcatalog.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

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

void TSessiondumpCatalog::removeEntriesIf(const std::function<bool(const TSessiondumpCatalogEntry&)>& predicate)
{
    std::vector<TSessiondumpCatalogEntry> kept;
    int autoplayIndex = NO_AUTOPLAY_INDEX;
    for (int index = 0; index < int(m_entries.size()); ++index) {
        if (predicate(m_entries.at(std::size_t(index)))) {
            ++m_removedEntryCount;
            continue;
        }
        if (index == m_autoplayIndex)
            autoplayIndex = int(kept.size());
        kept.push_back(m_entries.at(std::size_t(index)));
    }
    m_entries = std::move(kept);
    m_autoplayIndex = autoplayIndex;
}

}  // namespace marok::sessiondump
