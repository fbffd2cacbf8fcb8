#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::news {

// Reads and writes the stored news away from the GUI thread. The news file joins this class
// with the news dialog; until then it keeps nothing on disk, loads nothing and reports only
// its flush in the debug log.
class TNewsDiskIOAsync : public QObject
{
    Q_OBJECT

public:
    explicit TNewsDiskIOAsync(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                              QObject* pParent = nullptr);
    ~TNewsDiskIOAsync() override;

    void start();
    bool isStarted() const { return m_started; }
    // Asks for the stored news; loadingNewsDataSucceeded brings them when there are any.
    void requestLoadingNewsData();
    // Returns once every save asked for so far is done.
    void finishPendingWork();

Q_SIGNALS:
    void loadingNewsDataSucceeded(QByteArray NewsData);

public Q_SLOTS:
    void saveNewsDataToDisk(QByteArray NewsData);

private:
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    bool m_started = false;
};

}  // namespace marok::news
