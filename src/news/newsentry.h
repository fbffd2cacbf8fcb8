#pragma once

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace marok::news {

using TNewsEntryID = quint32;

enum ENewsCategory { CLIENT_FEATURES = 0, USEFUL_INFO = 1, GAME_CONTENTS = 2, MAJOR_UPDATES = 3, SUPPORT = 4 };

// For whom an entry is meant.
enum ENewsType { REGULAR = 0, TUTORIAL = 1, NEW_CUSTOMER = 2, RETURNER = 3 };

// One news entry as the dialog shows it. Everything but the read flag is fixed when it is made,
// so the disk writer may read an entry while the GUI thread uses it.
class TNewsEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint32 id READ getId NOTIFY changed)
    Q_PROPERTY(int index READ getIndex NOTIFY changed)
    Q_PROPERTY(int category READ getCategoryValue NOTIFY changed)
    Q_PROPERTY(int type READ getTypeValue NOTIFY changed)
    Q_PROPERTY(QString headline READ getHeadline NOTIFY changed)
    Q_PROPERTY(QString text READ getText NOTIFY changed)
    Q_PROPERTY(QString stylesheet READ getStylesheet NOTIFY changed)
    Q_PROPERTY(QDateTime displayFrom READ getDisplayFrom NOTIFY changed)
    Q_PROPERTY(bool isRead READ isRead NOTIFY changed)

public:
    TNewsEntry(TNewsEntryID id, int index, ENewsCategory category, ENewsType type, const QString& headline,
               const QString& text, const QDateTime& displayFrom, int campaignId, bool isRead);

    TNewsEntryID getId() const { return m_id; }
    int getIndex() const { return m_index; }
    ENewsCategory getCategory() const { return m_category; }
    ENewsType getType() const { return m_type; }
    QString getHeadline() const { return m_headline; }
    QString getText() const { return m_text; }
    QDateTime getDisplayFrom() const { return m_displayFrom; }
    int getCampaignId() const { return m_campaignId; }
    bool isRead() const { return m_isRead; }
    // Emits `changed` when the flag changes.
    void setRead(bool isRead);
    static QString getStylesheet();

Q_SIGNALS:
    void changed();

private:
    int getCategoryValue() const { return m_category; }
    int getTypeValue() const { return m_type; }

    const TNewsEntryID m_id;
    const int m_index;
    const ENewsCategory m_category;
    const ENewsType m_type;
    const QString m_headline;
    const QString m_text;
    const QDateTime m_displayFrom;
    const int m_campaignId;
    bool m_isRead;
};

// One news document: a web reply or the cache file.
struct TNewsData
{
    int maxEditDate = 0;
    int idOfNewestReadEntry = 0;
    bool isReturner = false;
    bool showRewardNews = false;
    std::map<ENewsCategory, int> categoryCounts;
    std::vector<std::shared_ptr<TNewsEntry>> entries;
    qint64 lastUpdateTimestamp = 0;
};

// The JSON texts; an unknown category text reads as USEFUL_INFO. The writers throw
// std::invalid_argument for a value outside the enumeration.
ENewsCategory newsCategoryFromText(const QString& text);
QString newsCategoryJsonText(ENewsCategory category);
QString newsTypeJsonText(ENewsType type);

// Null for an object without "id"; every other key falls back to its default.
std::shared_ptr<TNewsEntry> parseNewsEntry(const QJsonObject& object);
QJsonObject newsEntryToJson(const TNewsEntry& entry);
// Never null: a document of the wrong shape reads as empty news.
std::shared_ptr<TNewsData> parseNewsData(const QJsonDocument& document);
QJsonDocument newsDataToJson(const TNewsData& data);

}  // namespace marok::news

Q_DECLARE_METATYPE(std::shared_ptr<marok::news::TNewsData>)
