// The news document read and written: the same format serves the web reply and the cache file.
#include "news/newsentry.h"
#include "news/qmlnewscategory.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace newsdataformat_test {

using namespace marok::news;

// Text that cannot be parsed gives a null document, whose object() is empty, so the readers can be
// tested with broken input as well.
QJsonDocument newsDocumentFromText(const char* json)
{
    return QJsonDocument::fromJson(QByteArray(json));
}

TEST(NewsDataFormat, EntryKeysAndTheirFallbacks)
{
    // Only a missing id drops an entry, however complete the rest is. An absent, unknown, wrongly
    // cased or wrongly typed category reads as USEFUL_INFO, and such a type as REGULAR. "Support"
    // is therefore not SUPPORT here.
    const struct
    {
        const char* name;
        const char* entry;
        bool kept;
        ENewsCategory category;
        ENewsType type;
    } cases[] = {
        {"full", R"({"id": 7, "category": "SUPPORT", "type": "RETURNER"})", true, SUPPORT, RETURNER},
        {"no id", R"({"index": 1, "category": "SUPPORT", "type": "TUTORIAL", "headline": "h", "message": "m",
                     "publishdate": 5, "campaignid": 2})",
         false, USEFUL_INFO, REGULAR},
        {"lower-case type", R"({"id": 1, "type": "returner"})", true, USEFUL_INFO, REGULAR},
        {"mixed-case category", R"({"id": 1, "category": "Support"})", true, USEFUL_INFO, REGULAR},
        {"new customer", R"({"id": 1, "category": "GAME CONTENTS", "type": "NEW CUSTOMER"})", true, GAME_CONTENTS,
         NEW_CUSTOMER},
        {"values of the wrong kind", R"({"id": 1, "category": 4, "type": true, "headline": 3})", true, USEFUL_INFO,
         REGULAR},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto pEntry = parseNewsEntry(newsDocumentFromText(testCase.entry).object());
        ASSERT_EQ(pEntry != nullptr, testCase.kept);
        // For the row without an id, nullptr is the expected result, and its category and type
        // columns are not used.
        if (!pEntry)
            continue;
        EXPECT_EQ(pEntry->getCategory(), testCase.category);
        EXPECT_EQ(pEntry->getType(), testCase.type);
        EXPECT_FALSE(pEntry->isRead());
    }
}

TEST(NewsDataFormat, CategoryCountsTakeTheFirstKeyOfACategory)
{
    const auto pData = parseNewsData(newsDocumentFromText(
        R"({"categorycounts": {"SUPPORT": 3, "support": 9, "USEFUL INFO": 4, "GAME CONTENTS": 2}})"));
    // SUPPORT keeps the 3 of its upper-case key; the 9 under "support" neither replaces it nor is
    // added to it.
    EXPECT_EQ(pData->categoryCounts,
              (std::map<ENewsCategory, int>{{GAME_CONTENTS, 2}, {USEFUL_INFO, 4}, {SUPPORT, 3}}));
    EXPECT_TRUE(pData->entries.empty());
}

TEST(NewsDataFormat, DocumentsOfTheWrongShapeReadAsEmptyNews)
{
    // In turn: no document, an array at the top, a list that is a number, and a list whose members
    // are a number, a string and an object without an id. Each still gives a data object, so
    // callers get empty news and not nullptr.
    for (const char* text : {"", "[]", "{\"gamenews\": 5}", "{\"gamenews\": [1, \"x\", {}]}"}) {
        SCOPED_TRACE(text);
        const auto pData = parseNewsData(newsDocumentFromText(text));
        ASSERT_NE(pData, nullptr);
        EXPECT_TRUE(pData->entries.empty());
        EXPECT_EQ(pData->maxEditDate, 0);
    }
}

// Everything but the read flags comes back; dates after 2038 too.
TEST(NewsDataFormat, WriteAndReadBack)
{
    TNewsData data;
    data.maxEditDate = 5;
    data.idOfNewestReadEntry = 11;
    data.isReturner = true;
    data.showRewardNews = true;
    // Larger than 2147483647, the last second a signed 32-bit number can hold, so any narrowing on
    // the way would show.
    data.lastUpdateTimestamp = 4102444800;  // 2100-01-01
    data.categoryCounts = {{GAME_CONTENTS, 2}, {SUPPORT, 1}};
    // The largest unsigned 32-bit id, which a signed 32-bit read would spoil. The entry is marked
    // as read so that the check below can show the flag being lost.
    data.entries = {std::make_shared<TNewsEntry>(4294967295u, 1, SUPPORT, RETURNER, "Head", "<b>Body</b>",
                                                 QDateTime::fromSecsSinceEpoch(4102444800, Qt::UTC), 3, true),
                    std::make_shared<TNewsEntry>(10, 0, GAME_CONTENTS, NEW_CUSTOMER, "", "",
                                                 QDateTime::fromSecsSinceEpoch(0, Qt::UTC), 0, false)};
    // The data passes through JSON text and not just through a document in memory, so the way
    // numbers are printed and parsed is covered as well.
    const auto pRead = parseNewsData(QJsonDocument::fromJson(newsDataToJson(data).toJson()));
    EXPECT_EQ(pRead->maxEditDate, 5);
    EXPECT_EQ(pRead->idOfNewestReadEntry, 11);
    EXPECT_TRUE(pRead->isReturner);
    EXPECT_TRUE(pRead->showRewardNews);
    EXPECT_EQ(pRead->lastUpdateTimestamp, 4102444800);
    EXPECT_EQ(pRead->categoryCounts, data.categoryCounts);
    ASSERT_EQ(pRead->entries.size(), 2u);
    const TNewsEntry& first = *pRead->entries[0];
    EXPECT_EQ(first.getId(), 4294967295u);
    EXPECT_EQ(first.getIndex(), 1);
    EXPECT_EQ(first.getCategory(), SUPPORT);
    EXPECT_EQ(first.getType(), RETURNER);
    EXPECT_EQ(first.getHeadline(), QStringLiteral("Head"));
    EXPECT_EQ(first.getText(), QStringLiteral("<b>Body</b>"));
    // Both sides are QDateTime values, so this compares the moment in time.
    EXPECT_EQ(first.getDisplayFrom(), data.entries[0]->getDisplayFrom());
    EXPECT_EQ(first.getCampaignId(), 3);
    EXPECT_FALSE(first.isRead()) << "the read flag is not kept";
    EXPECT_EQ(pRead->entries[1]->getType(), NEW_CUSTOMER);
}

// A damaged cache or reply with numbers no date can hold reads them as the epoch.
TEST(NewsDataFormat, SecondsNoDateCanHoldReadAsZero)
{
    // 9.3e18 lies just above the largest 64-bit value, about 9.22e18, and the quoted 5 is a string
    // and not a number; both read as 0. A negative number is no error: -5 stays five seconds
    // before the epoch.
    const struct
    {
        const char* seconds;
        qint64 read;
    } cases[] = {{"1e300", 0}, {"-1e300", 0}, {"9.3e18", 0}, {"\"5\"", 0}, {"-5", -5}, {"4102444800", 4102444800}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.seconds);
        // The same number is put in as the document's time stamp and as the entry's publish date,
        // because both must follow the same rule.
        const QByteArray document = QByteArray(R"({"lastupdatetimestamp": )") + testCase.seconds
            + R"(, "gamenews": [{"id": 1, "publishdate": )" + testCase.seconds + "}]}";
        const auto pData = parseNewsData(QJsonDocument::fromJson(document));
        EXPECT_EQ(pData->lastUpdateTimestamp, testCase.read);
        ASSERT_EQ(pData->entries.size(), 1u);
        EXPECT_EQ(pData->entries[0]->getDisplayFrom().toSecsSinceEpoch(), testCase.read);
    }
}

TEST(NewsDataFormat, TheReadFlagSignalsOnlyItsChanges)
{
    // The entry starts unread, so of the three calls below only the middle one changes anything,
    // and one signal is expected.
    TNewsEntry entry(1, 0, SUPPORT, REGULAR, "", "", QDateTime(), 0, false);
    QSignalSpy changed(&entry, &TNewsEntry::changed);
    entry.setRead(false);
    entry.setRead(true);
    entry.setRead(true);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(entry.getStylesheet().startsWith(QStringLiteral("<style type=\"text/css\">\n")));
    EXPECT_TRUE(entry.getStylesheet().endsWith(QStringLiteral("\n</style>\n")));
}

TEST(NewsDataFormat, WritersRefuseValuesOutsideTheirEnumerations)
{
    // The casts make values that have no text. Throwing keeps a writer from putting out a word
    // that would later be read back as a fallback.
    EXPECT_THROW(newsCategoryJsonText(ENewsCategory(5)), std::invalid_argument);
    EXPECT_THROW(newsTypeJsonText(ENewsType(4)), std::invalid_argument);
}

TEST(NewsDataFormat, DialogCategoriesNameTheirTextsAndIcons)
{
    // Name and description are compared with the translated texts of the same ids, so the test
    // holds in whatever language is loaded.
    TQmlNewsCategory support(SUPPORT);
    EXPECT_EQ(support.getName(), qtTrId("news_category_support"));
    EXPECT_EQ(support.getDescription(), qtTrId("news_category_support_tooltip"));
    EXPECT_EQ(support.getImageUrl(), QStringLiteral("/images/news/icon-news-support.png"));
    QSignalSpy highlighted(&support, &TQmlNewsCategory::highlightChanged);
    support.setHighlight(true);
    // Repeating the value already set must not signal again.
    support.setHighlight(true);
    EXPECT_EQ(highlighted.count(), 1);
    EXPECT_EQ(TQmlNewsCategory(CLIENT_FEATURES).getImageUrl(),
              QStringLiteral("/images/news/icon-news-client-features.png"));
    // An unknown category is refused on construction, before any text or icon can be asked for.
    EXPECT_THROW(TQmlNewsCategory(ENewsCategory(5)), std::invalid_argument);
}

}  // namespace newsdataformat_test
