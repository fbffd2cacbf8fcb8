#include "cyclopedia/huntingsessionstorage.h"

namespace marok::cyclopedia {

THuntingSessionStorage::THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage, QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("huntingsessionanalyser"), pParent)
    , m_pProgressStorage(std::move(pProgressStorage))
{
}

THuntingSessionStorage::~THuntingSessionStorage() = default;

void THuntingSessionStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::cyclopedia
