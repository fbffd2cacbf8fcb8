#pragma once

#include <QByteArray>
#include <QObject>

#include <memory>
#include <optional>

namespace shared {
class IClockService;
}

namespace marok::news {

// The news the player has seen and may see. So far it holds only the account's returner state,
// whose change invalidates the stored news.
class TNewsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TNewsStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TNewsStorage() override;

    // The first call and calls with unchanged values only store; a change also drops the
    // stored news and signals `contentsChanged`.
    virtual void setReturnerState(bool isReturner, bool showRewardNews);
    bool isReturner() const { return m_returnerState && m_returnerState->isReturner; }
    bool showRewardNews() const { return m_returnerState && m_returnerState->showRewardNews; }

    // The stored news as the disk keeps them; the news themselves join this class with the
    // news dialog, so far the bytes are kept as they were read.
    const QByteArray& getNewsData() const { return m_newsData; }
    // Hands the news to the disk I/O (startSavingNewsDataToDisk).
    void startSavingNewsData();

Q_SIGNALS:
    void contentsChanged();
    void startSavingNewsDataToDisk(QByteArray NewsData);

public Q_SLOTS:
    void loadNewsData(QByteArray NewsData);

private:
    struct TReturnerState
    {
        bool isReturner = false;
        bool showRewardNews = false;
    };

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::optional<TReturnerState> m_returnerState;
    QByteArray m_newsData;
};

}  // namespace marok::news
