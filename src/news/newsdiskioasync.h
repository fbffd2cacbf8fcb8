#pragma once

#include "news/newsentry.h"

#include <QObject>
#include <QThreadPool>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::news {

// Where the client keeps the news it has seen between runs.
class TNewsDiskIO : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    void loadingNewsDataSucceeded(std::shared_ptr<marok::news::TNewsData> pNewsData);

public Q_SLOTS:
    virtual void loadNewsDataFromDiskIfPossible() = 0;
    virtual void saveNewsDataToDiskIfPossible(std::shared_ptr<marok::news::TNewsData> pNewsData) = 0;
    // Returns once every read and write started so far is done.
    virtual void waitForPendingDiskIO() = 0;
};

// Reads and writes "compendium.json" in the cache directory on one private worker thread, so
// reads and writes run one at a time, in the order they were started, off the GUI thread. A
// file that exists but is no JSON object is moved aside as "compendium.json.broken-<time>"
// before anything can be written over it.
class TNewsDiskIOAsync : public TNewsDiskIO
{
    Q_OBJECT

public:
    explicit TNewsDiskIOAsync(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                              QObject* pParent = nullptr);
    ~TNewsDiskIOAsync() override;

    void loadNewsDataFromDiskIfPossible() override;
    void saveNewsDataToDiskIfPossible(std::shared_ptr<marok::news::TNewsData> pNewsData) override;
    void waitForPendingDiskIO() override;

private:
    static std::shared_ptr<TNewsData> readNewsData(
        const std::shared_ptr<marok::shared::TMarokFileSystemHelper>& pFileSystemHelper);

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    QThreadPool m_threadPool;
};

}  // namespace marok::news
