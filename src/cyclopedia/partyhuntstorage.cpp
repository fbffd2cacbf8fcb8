#include "cyclopedia/partyhuntstorage.h"

namespace marok::cyclopedia {

TPartyHuntStorage::TPartyHuntStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPartyHuntStorage::~TPartyHuntStorage() = default;

}  // namespace marok::cyclopedia
