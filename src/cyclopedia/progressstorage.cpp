#include "cyclopedia/progressstorage.h"

namespace marok::cyclopedia {

TProgressStorage::TProgressStorage(QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("xpanalyser"), pParent)
{
}

TProgressStorage::~TProgressStorage() = default;

void TProgressStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

void TProgressStorage::reset()
{
    Q_EMIT experienceDataChanged();
    Q_EMIT experienceDataReset();
}

}  // namespace marok::cyclopedia
