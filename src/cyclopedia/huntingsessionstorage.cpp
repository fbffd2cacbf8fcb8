#include "cyclopedia/huntingsessionstorage.h"

#include "cyclopedia/progressstorage.h"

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

void THuntingSessionStorage::resetSession()
{
    m_sessionStartTime = m_latestRecordedTime;
    if (m_pProgressStorage)
        m_pProgressStorage->reset();
    m_killedMonsters.clear();
    Q_EMIT experienceChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT killedMonstersChanged();
}

}  // namespace marok::cyclopedia
