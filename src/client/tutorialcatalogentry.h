#pragma once

#include "gameactions/sessionactions.h"

#include <QString>
#include <QUrl>

#include <optional>

namespace marok::client {

// The catalogue bundled in the graphics resource file.
inline const char* const BUNDLED_TUTORIAL_CATALOG_URL = "qrc:/tutorial/tutorial-catalog.json";

// The entry a tutorial started from the command line plays: the catalogue's autoplay entry, else
// its first. Only bundled (qrc:) and local (file:) catalogues are read. Empty, with the reason in
// `error`, when the catalogue cannot be read or names no dump.
std::optional<gameactions::TGameActionSessiondumpStart::TEntry> readTutorialCatalogEntry(const QUrl& catalogUrl,
                                                                                         QString& error);

}  // namespace marok::client
