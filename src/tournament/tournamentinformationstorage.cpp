#include "tournament/tournamentinformationstorage.h"

namespace marok::tournament {

TTournamentInformationStorage::TTournamentInformationStorage(std::shared_ptr<::shared::IClockService> pClockService,
                                                             QObject* pParent)
    : QObject(pParent)
    , m_pClockService(std::move(pClockService))
{
}

TTournamentInformationStorage::~TTournamentInformationStorage() = default;

}  // namespace marok::tournament
