#pragma once

#include <QJsonDocument>
#include <QUrl>
#include <QtGlobal>

#include <functional>
#include <vector>

namespace marok::sessiondump {

// One playable session dump of a catalogue.
struct TSessiondumpCatalogEntry
{
    QUrl url;
    QUrl hintsUrl;
    int fileSize = 0;
    qint64 durationMilliseconds = 0;
    bool hasHints = false;
};

// The session dumps the client can play, with the one to start without asking. Parsing never
// fails: values of the wrong JSON type read as 0, as an empty text, or as -1 for the index.
class TSessiondumpCatalog
{
public:
    static constexpr int NO_AUTOPLAY_INDEX = -1;

    // Appends the entries of "sessiondumps" in order and takes "autoplayIndex" when present.
    void parseJson(const QJsonDocument& document);

    // Drops the entries the predicate picks; an autoplay index that no longer names its entry
    // becomes -1.
    void removeEntriesIf(const std::function<bool(const TSessiondumpCatalogEntry&)>& predicate);

    const std::vector<TSessiondumpCatalogEntry>& getEntries() const { return m_entries; }
    int getAutoplayIndex() const { return m_autoplayIndex; }
    // How many entries removeEntriesIf took away, so that an empty catalogue can say why.
    int getRemovedEntryCount() const { return m_removedEntryCount; }

private:
    std::vector<TSessiondumpCatalogEntry> m_entries;
    int m_removedEntryCount = 0;
    int m_autoplayIndex = NO_AUTOPLAY_INDEX;
};

}  // namespace marok::sessiondump
