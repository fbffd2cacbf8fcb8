#include "cyclopedia/progressstorage.h"

namespace marok::cyclopedia {

TProgressStorage::TProgressStorage(QObject* pParent)
    : QObject(pParent)
{
}

TProgressStorage::~TProgressStorage() = default;

void TProgressStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::cyclopedia
