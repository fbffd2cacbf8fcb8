#include "news/newsdiskioasync.h"

#include <QtDebug>

namespace marok::news {

TNewsDiskIOAsync::TNewsDiskIOAsync(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                   QObject* pParent)
    : QObject(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
}

TNewsDiskIOAsync::~TNewsDiskIOAsync() = default;

void TNewsDiskIOAsync::start()
{
    m_started = true;
}

void TNewsDiskIOAsync::requestLoadingNewsData() { }

void TNewsDiskIOAsync::finishPendingWork()
{
    qDebug() << "News disk I/O finished its pending work";
}

void TNewsDiskIOAsync::saveNewsDataToDisk(QByteArray NewsData)
{
    Q_UNUSED(NewsData)
}

}  // namespace marok::news
