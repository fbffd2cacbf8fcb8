/*
 * Turns a catalogue address into the one session dump entry a tutorial plays. The address becomes
 * a file name, the file is read whole, the loader parses it, and the chosen entry is copied out.
 * Each failing step returns an empty result with a reason in `error`, so a caller looks at that
 * text only when nothing came back.
 */
#include "client/tutorialcatalogentry.h"

#include "gameactions/sessionactions.h"
#include "sessiondump/sessiondumpcatalog.h"
#include "sessiondump/sessiondumpcatalogloader.h"

#include <QFile>

namespace marok::client {

namespace {

// A catalogue is a few entries; anything far larger is not one.
constexpr qint64 MAX_CATALOG_BYTES = 1024 * 1024;

QString localPath(const QUrl& url)
{
    // QFile knows bundled resources by a leading colon, not by the qrc scheme:
    // "qrc:/tutorial/a.json" has the path "/tutorial/a.json" and becomes ":/tutorial/a.json".
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    // An empty name marks any other scheme, https for one, and the caller refuses it before
    // touching a file.
    return {};
}

}  // namespace

std::optional<gameactions::TGameActionSessiondumpStart::TEntry> readTutorialCatalogEntry(const QUrl& catalogUrl,
                                                                                         QString& error)
{
    const QString path = localPath(catalogUrl);
    if (path.isEmpty()) {
        error = QStringLiteral("only bundled (qrc:) and local (file:) catalogues are played");
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return std::nullopt;
    }
    // Checked before readAll, which would otherwise take the whole file into memory.
    if (file.size() > MAX_CATALOG_BYTES) {
        error = QStringLiteral("the file is larger than %1 bytes").arg(MAX_CATALOG_BYTES);
        return std::nullopt;
    }
    const auto pCatalog = marok::sessiondump::TSessiondumpCatalogLoader::loadCatalog(catalogUrl, file.readAll(), error);
    if (!pCatalog)
        return std::nullopt;
    const auto& entries = pCatalog->getEntries();
    if (entries.empty()) {
        // The same rule as the loader's log line, so that the dialog and the log agree.
        error = pCatalog->getRemovedEntryCount() > 0
            ? QStringLiteral("its session dumps are named neither by https addresses nor by absolute local file names")
            : QStringLiteral("no session dump in it");
        return std::nullopt;
    }
    const int autoplayIndex = pCatalog->getAutoplayIndex();
    // The sign is tested first because -1 cast to size_t would be a huge number; with -1, or 5 in
    // a list of three, entry 0 is played.
    const bool hasAutoplayEntry = autoplayIndex >= 0 && size_t(autoplayIndex) < entries.size();
    const marok::sessiondump::TSessiondumpCatalogEntry& chosen = entries[hasAutoplayEntry ? size_t(autoplayIndex) : 0];
    gameactions::TGameActionSessiondumpStart::TEntry entry;
    entry.sessiondumpUrl = chosen.url;
    entry.hintsUrl = chosen.hintsUrl;
    entry.fileSize = chosen.fileSize;
    entry.durationMilliseconds = chosen.durationMilliseconds;
    // Passed on as the catalogue gave it, even when the first entry was chosen instead.
    entry.autoplayIndex = autoplayIndex;
    return entry;
}

}  // namespace marok::client
