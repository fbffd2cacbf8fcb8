#pragma once

#include "news/newsentry.h"

#include <QDateTime>
#include <QList>
#include <QObject>

#include <map>
#include <memory>

namespace shared {
class IClockService;
}

namespace marok::news {

// The client's one store of news entries, for as long as the client runs. It is filled from the
// cache file, from the web service's replies and from the login's returner flags, each with a
// merge rule of its own, and it gives the snapshot that is written back to the cache file.
class TNewsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TNewsStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TNewsStorage() override;

    // The first call and calls with unchanged values only store; a change also drops the
    // stored news and signals `contentsChanged`.
    virtual void setReturnerState(bool isReturner, bool showRewardNews);
    bool isReturner() const { return m_isReturner; }
    bool showRewardNews() const { return m_showRewardNews; }
    TNewsEntryID getIdOfNewestReadEntry() const { return m_idOfNewestReadEntry; }
    // Entries with an id up to this one count as read when they arrive; the news dialog raises
    // it, and it is kept in the cache file.
    void raiseIdOfNewestReadEntry(TNewsEntryID id);
    int getMaxEditDate() const { return m_maxEditDate; }
    qint64 getLastUpdateTimestamp() const { return m_lastUpdateTimestamp; }
    std::size_t getEntryCount() const { return m_entries.size(); }
    const std::map<TNewsEntryID, QDateTime>& getPublishDates() const { return m_publishDates; }
    quint32 getLoginNewsValue() const { return m_loginNewsValue; }
    void setLoginNewsValue(quint32 value) { m_loginNewsValue = value; }

    QList<std::shared_ptr<TNewsEntry>> getEntries(ENewsCategory category, unsigned firstIndex, unsigned count) const;
    TNewsEntry* findEntryOfType(ENewsType type) const;
    // Null for an id not stored.
    std::shared_ptr<TNewsEntry> findEntry(TNewsEntryID id) const;
    // Every stored entry, by ascending id.
    std::vector<std::shared_ptr<TNewsEntry>> getAllEntries() const;
    int getCategoryCount(ENewsCategory category) const;
    ENewsCategory getInitialCategory() const;
    // Hands a snapshot to the disk (startSavingNewsDataToDisk).
    void saveToDisk();

Q_SIGNALS:
    void contentsChanged();
    void startSavingNewsDataToDisk(std::shared_ptr<marok::news::TNewsData> pFileContent, QDateTime CurrentDateTime);

public Q_SLOTS:
    void mergeServerNewsData(std::shared_ptr<marok::news::TNewsData> pNewsData);
    void mergeCachedNewsData(std::shared_ptr<marok::news::TNewsData> pNewsData);

private:
    // True only when entries of the category were dropped.
    bool setCategoryCount(ENewsCategory category, int count);
    bool cachedDocumentDisagrees(const TNewsData& data) const;
    void clearEntriesAndCounts();

    std::shared_ptr<::shared::IClockService> m_pClock;
    int m_maxEditDate = 0;
    qint64 m_lastUpdateTimestamp = 0;
    bool m_returnerStateKnown = false;
    bool m_isReturner = false;
    bool m_showRewardNews = false;
    TNewsEntryID m_idOfNewestReadEntry = 0;
    std::map<TNewsEntryID, std::shared_ptr<TNewsEntry>> m_entries;
    std::map<ENewsCategory, int> m_categoryCounts;
    quint32 m_loginNewsValue = 0;
    // The publication time of every entry ever stored; never cleared, so that an entry edited
    // since it was stored is told apart.
    std::map<TNewsEntryID, QDateTime> m_publishDates;
};

}  // namespace marok::news
