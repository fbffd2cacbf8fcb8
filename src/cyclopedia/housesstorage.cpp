#include "cyclopedia/housesstorage.h"

namespace marok::cyclopedia {

THousesStorage::THousesStorage(std::shared_ptr<::shared::IClockService> pClockService, QObject* pParent)
    : QObject(pParent)
    , m_pClockService(std::move(pClockService))
{
}

THousesStorage::~THousesStorage() = default;

}  // namespace marok::cyclopedia
