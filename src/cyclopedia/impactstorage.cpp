#include "cyclopedia/impactstorage.h"

namespace marok::cyclopedia {

TImpactStorage::TImpactStorage(QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("impactanalyser"), pParent)
{
}

TImpactStorage::~TImpactStorage() = default;

void TImpactStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

void TImpactStorage::reset() { }

}  // namespace marok::cyclopedia
