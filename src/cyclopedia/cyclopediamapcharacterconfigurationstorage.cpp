#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"

namespace marok::cyclopedia {

TCyclopediaMapCharacterConfigurationStorage::TCyclopediaMapCharacterConfigurationStorage(QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("cyclopediaMapConfiguration"), pParent)
{
}

TCyclopediaMapCharacterConfigurationStorage::~TCyclopediaMapCharacterConfigurationStorage() = default;

}  // namespace marok::cyclopedia
