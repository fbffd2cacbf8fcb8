#include "cyclopedia/characterinfostorage.h"

namespace marok::cyclopedia {

TCharacterInfoStorage::TCharacterInfoStorage(QObject* pParent)
    : QObject(pParent)
{
}

TCharacterInfoStorage::~TCharacterInfoStorage() = default;

}  // namespace marok::cyclopedia
