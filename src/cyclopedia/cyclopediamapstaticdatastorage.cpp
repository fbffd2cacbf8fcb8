#include "cyclopedia/cyclopediamapstaticdatastorage.h"

namespace marok::cyclopedia {

TCyclopediaMapStaticDataStorage::TCyclopediaMapStaticDataStorage(QObject* pParent) : QObject(pParent) {}

TCyclopediaMapStaticDataStorage::~TCyclopediaMapStaticDataStorage() = default;

}  // namespace marok::cyclopedia
