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
    const bool changed = m_returnerState
        && (m_returnerState->isReturner != isReturner || m_returnerState->showRewardNews != showRewardNews);
    m_returnerState = TReturnerState{isReturner, showRewardNews};
    if (changed)
        Q_EMIT contentsChanged();
}

void TNewsStorage::startSavingNewsData()
{
    Q_EMIT startSavingNewsDataToDisk(m_newsData);
}

void TNewsStorage::loadNewsData(QByteArray NewsData)
{
    m_newsData = std::move(NewsData);
    Q_EMIT contentsChanged();
}

}  // namespace marok::news
