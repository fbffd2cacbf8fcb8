#include "teamfinder/teamfinderstorage.h"

namespace marok::teamfinder {

TTeamFinderStorage::TTeamFinderStorage(QObject* pParent)
    : QObject(pParent)
{
}

TTeamFinderStorage::~TTeamFinderStorage() = default;

}  // namespace marok::teamfinder
