#include "cyclopedia/bestiarytrackerstorage.h"

namespace marok::cyclopedia {

TBestiaryTrackerStorage::TBestiaryTrackerStorage(QObject* pParent)
    : QObject(pParent)
{
}

TBestiaryTrackerStorage::~TBestiaryTrackerStorage() = default;

}  // namespace marok::cyclopedia
