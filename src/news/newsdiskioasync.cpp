#include "news/newsdiskioasync.h"

#include "shared/files/fileaside.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QFile>
#include <QFutureWatcher>
#include <QJsonParseError>
#include <QtConcurrent/QtConcurrentRun>
#include <QtDebug>

#include <stdexcept>

namespace marok::news {

namespace {

// The cache file as a JSON object; a damaged one is moved aside and reads as empty.
QJsonDocument readCompendiumOrMoveItAside(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return QJsonDocument(QJsonObject());
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot open " + path + ": " + file.errorString()).toStdString());
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    file.close();
    if (error.error == QJsonParseError::NoError && document.isObject())
        return document;
    const QString keptPath = ::shared::moveFileAside(path, QStringLiteral("broken"));
    qWarning().noquote() << "The news cache" << path << "is damaged (" << error.errorString() << ");"
                         << (keptPath.isEmpty() ? QStringLiteral("it could not be moved aside")
                                                : QStringLiteral("kept as ") + keptPath);
    return QJsonDocument(QJsonObject());
}

}  // namespace

TNewsDiskIOAsync::TNewsDiskIOAsync(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                                   QObject* pParent)
    : TNewsDiskIO(pParent)
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
{
    m_threadPool.setMaxThreadCount(1);
    qRegisterMetaType<std::shared_ptr<TNewsData>>();
}

TNewsDiskIOAsync::~TNewsDiskIOAsync()
{
    m_threadPool.waitForDone(-1);
}

std::shared_ptr<TNewsData> TNewsDiskIOAsync::readNewsData(
    const std::shared_ptr<marok::shared::TMarokFileSystemHelper>& pFileSystemHelper)
{
    try {
        auto pData = parseNewsData(readCompendiumOrMoveItAside(pFileSystemHelper->getCompendiumPath()));
        // Made on this worker thread, used on the GUI thread.
        for (const auto& pEntry : pData->entries)
            pEntry->moveToThread(QCoreApplication::instance()->thread());
        return pData;
    } catch (const std::runtime_error& exception) {
        qDebug() << "Did not load compendium from disk due to:" << exception.what();
        return nullptr;
    }
}

void TNewsDiskIOAsync::loadNewsDataFromDiskIfPossible()
{
    auto* pWatcher = new QFutureWatcher<std::shared_ptr<TNewsData>>(this);
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher] {
        std::shared_ptr<TNewsData> pData;
        if (pWatcher->isFinished() && !pWatcher->isCanceled())
            pData = pWatcher->result();
        pWatcher->deleteLater();
        if (pData)
            Q_EMIT loadingNewsDataSucceeded(pData);
    });
    pWatcher->setFuture(QtConcurrent::run(&m_threadPool, &TNewsDiskIOAsync::readNewsData, m_pFileSystemHelper));
}

void TNewsDiskIOAsync::saveNewsDataToDiskIfPossible(std::shared_ptr<TNewsData> pNewsData)
{
    if (!pNewsData)
        return;
    // The task keeps the snapshot alive; it only reads what never changes after an entry is made.
    QtConcurrent::run(&m_threadPool, [pFileSystemHelper = m_pFileSystemHelper, pNewsData] {
        try {
            pFileSystemHelper->writeCompendium(newsDataToJson(*pNewsData));
        } catch (const std::runtime_error& exception) {
            qWarning() << "Failed to write compendium to disk due to:" << exception.what();
        }
    });
}

void TNewsDiskIOAsync::waitForPendingDiskIO()
{
    m_threadPool.waitForDone(-1);
    qDebug() << "News disk I/O finished its pending work";
}

}  // namespace marok::news
