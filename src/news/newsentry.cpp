#include "news/newsentry.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonValue>
#include <QVariant>

#include <cmath>
#include <stdexcept>

namespace marok::news {

namespace {

struct TNewsCategoryText
{
    ENewsCategory category;
    const char* text;
};

// In the order texts are looked up.
const TNewsCategoryText NEWS_CATEGORY_TEXTS[] = {
    {MAJOR_UPDATES, "MAJOR UPDATES"},
    {GAME_CONTENTS, "GAME CONTENTS"},
    {CLIENT_FEATURES, "CLIENT FEATURES"},
    {USEFUL_INFO, "USEFUL INFO"},
    {SUPPORT, "SUPPORT"},
};

const char* const NEWS_TYPE_TEXTS[] = {"REGULAR", "TUTORIAL", "NEW CUSTOMER", "RETURNER"};

ENewsType newsTypeFromText(const QString& text)
{
    for (int type = REGULAR; type <= RETURNER; ++type) {
        if (text == QLatin1String(NEWS_TYPE_TEXTS[type]))
            return ENewsType(type);
    }
    return REGULAR;
}

// Seconds are read and written as 64-bit numbers, so that dates after 2038 survive. A number a
// date cannot hold (a damaged cache file, a wrong reply) reads as 0, not as an undefined cast.
qint64 readNewsSeconds(const QJsonValue& value)
{
    // The last second of the year 9999, which every date of the news fits.
    constexpr double LATEST_SECONDS = 253402300799.0;
    const double seconds = value.toDouble(0.0);
    if (!value.isDouble() || !std::isfinite(seconds) || seconds < -LATEST_SECONDS || seconds > LATEST_SECONDS)
        return 0;
    return static_cast<qint64>(seconds);
}

}  // namespace

TNewsEntry::TNewsEntry(TNewsEntryID id, int index, ENewsCategory category, ENewsType type, const QString& headline,
                       const QString& text, const QDateTime& displayFrom, int campaignId, bool isRead)
    : m_id(id)
    , m_index(index)
    , m_category(category)
    , m_type(type)
    , m_headline(headline)
    , m_text(text)
    , m_displayFrom(displayFrom)
    , m_campaignId(campaignId)
    , m_isRead(isRead)
{
}

void TNewsEntry::setRead(bool isRead)
{
    if (isRead == m_isRead)
        return;
    m_isRead = isRead;
    Q_EMIT changed();
}

QString TNewsEntry::getStylesheet()
{
    static const QString stylesheet = [] {
        QFile file(QStringLiteral(":/css/news.css"));
        const QString css = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        return QStringLiteral("<style type=\"text/css\">\n") + css + QStringLiteral("\n</style>\n");
    }();
    return stylesheet;
}

ENewsCategory newsCategoryFromText(const QString& text)
{
    for (const TNewsCategoryText& entry : NEWS_CATEGORY_TEXTS) {
        if (text == QLatin1String(entry.text))
            return entry.category;
    }
    return USEFUL_INFO;
}

QString newsCategoryJsonText(ENewsCategory category)
{
    for (const TNewsCategoryText& entry : NEWS_CATEGORY_TEXTS) {
        if (entry.category == category)
            return QString::fromLatin1(entry.text);
    }
    throw std::invalid_argument("Implement me: missing case statement!");
}

QString newsTypeJsonText(ENewsType type)
{
    if (type < REGULAR || type > RETURNER)
        throw std::invalid_argument("Implement me: missing case statement!");
    return QString::fromLatin1(NEWS_TYPE_TEXTS[type]);
}

std::shared_ptr<TNewsEntry> parseNewsEntry(const QJsonObject& object)
{
    if (!object.contains(QStringLiteral("id")))
        return nullptr;
    const QDateTime displayFrom = QDateTime::fromSecsSinceEpoch(
        readNewsSeconds(object.value(QStringLiteral("publishdate"))), Qt::UTC);
    return std::make_shared<TNewsEntry>(TNewsEntryID(object.value(QStringLiteral("id")).toVariant().toLongLong()),
                                        object.value(QStringLiteral("index")).toInt(),
                                        newsCategoryFromText(object.value(QStringLiteral("category")).toString()),
                                        newsTypeFromText(object.value(QStringLiteral("type")).toString()),
                                        object.value(QStringLiteral("headline")).toString(),
                                        object.value(QStringLiteral("message")).toString(), displayFrom,
                                        object.value(QStringLiteral("campaignid")).toInt(), false);
}

QJsonObject newsEntryToJson(const TNewsEntry& entry)
{
    return QJsonObject{{QStringLiteral("id"), qint64(entry.getId())},
                       {QStringLiteral("index"), entry.getIndex()},
                       {QStringLiteral("category"), newsCategoryJsonText(entry.getCategory())},
                       {QStringLiteral("type"), newsTypeJsonText(entry.getType())},
                       {QStringLiteral("headline"), entry.getHeadline()},
                       {QStringLiteral("message"), entry.getText()},
                       {QStringLiteral("publishdate"), entry.getDisplayFrom().toSecsSinceEpoch()},
                       {QStringLiteral("campaignid"), entry.getCampaignId()}};
}

std::shared_ptr<TNewsData> parseNewsData(const QJsonDocument& document)
{
    auto pData = std::make_shared<TNewsData>();
    const QJsonObject object = document.object();
    pData->maxEditDate = object.value(QStringLiteral("maxeditdate")).toInt();
    pData->idOfNewestReadEntry = object.value(QStringLiteral("idOfNewestReadEntry")).toInt();
    pData->isReturner = object.value(QStringLiteral("isreturner")).toBool();
    pData->showRewardNews = object.value(QStringLiteral("showrewardnews")).toBool();
    pData->lastUpdateTimestamp = readNewsSeconds(object.value(QStringLiteral("lastupdatetimestamp")));
    const QJsonObject counts = object.value(QStringLiteral("categorycounts")).toObject();
    for (auto count = counts.begin(); count != counts.end(); ++count)
        pData->categoryCounts.emplace(newsCategoryFromText(count.key()), count.value().toInt());
    for (const QJsonValue& value : object.value(QStringLiteral("gamenews")).toArray()) {
        if (auto pEntry = parseNewsEntry(value.toObject()))
            pData->entries.push_back(std::move(pEntry));
    }
    return pData;
}

QJsonDocument newsDataToJson(const TNewsData& data)
{
    QJsonObject counts;
    for (const auto& [category, count] : data.categoryCounts)
        counts.insert(newsCategoryJsonText(category), count);
    QJsonArray entries;
    for (const auto& pEntry : data.entries)
        entries.append(newsEntryToJson(*pEntry));
    return QJsonDocument(QJsonObject{{QStringLiteral("maxeditdate"), data.maxEditDate},
                                     {QStringLiteral("idOfNewestReadEntry"), data.idOfNewestReadEntry},
                                     {QStringLiteral("isreturner"), data.isReturner},
                                     {QStringLiteral("showrewardnews"), data.showRewardNews},
                                     {QStringLiteral("lastupdatetimestamp"), data.lastUpdateTimestamp},
                                     {QStringLiteral("categorycounts"), counts},
                                     {QStringLiteral("gamenews"), entries}});
}

}  // namespace marok::news
