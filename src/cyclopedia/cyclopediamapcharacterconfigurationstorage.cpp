#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"

namespace marok::cyclopedia {

TCyclopediaMapCharacterConfigurationStorage::TCyclopediaMapCharacterConfigurationStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCyclopediaMapCharacterConfigurationStorage::~TCyclopediaMapCharacterConfigurationStorage() = default;

}  // namespace marok::cyclopedia
