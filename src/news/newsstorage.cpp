#include "news/newsstorage.h"

#include "shared/clock/clockservice.h"

namespace marok::news {

TNewsStorage::TNewsStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent)
    : QObject(pParent)
    , m_pClock(std::move(pClock))
{
}

TNewsStorage::~TNewsStorage() = default;

void TNewsStorage::setReturnerState(bool isReturner, bool showRewardNews)
{
    const bool changed = m_ReturnerState
                         && (m_ReturnerState->isReturner != isReturner || m_ReturnerState->showRewardNews != showRewardNews);
    m_ReturnerState = TReturnerState{isReturner, showRewardNews};
    if (changed)
        Q_EMIT contentsChanged();
}

void TNewsStorage::startSavingNewsData()
{
    Q_EMIT startSavingNewsDataToDisk(m_NewsData);
}

void TNewsStorage::loadNewsData(QByteArray NewsData)
{
    m_NewsData = std::move(NewsData);
    Q_EMIT contentsChanged();
}

}  // namespace marok::news
