/*
 * Presents a news category to QML by looking up its text ids and icon in a table and translating
 * the texts once, at construction. The highlight is the one state that changes afterwards.
 */
#include "news/qmlnewscategory.h"

#include <stdexcept>

namespace marok::news {

namespace {

struct TQmlNewsCategoryLook
{
    const char* textId;
    const char* tooltipTextId;
    const char* icon;
};

// By category value.
const TQmlNewsCategoryLook QML_NEWS_CATEGORY_LOOKS[] = {
    {"news_category_clientfeatures", "news_category_clientfeatures_tooltip",
     "/images/news/icon-news-client-features.png"},
    {"news_category_usefulinfo", "news_category_usefulinfo_tooltip", "/images/news/icon-news-useful-info.png"},
    {"news_category_gamecontents", "news_category_gamecontents_tooltip", "/images/news/icon-news-game-content.png"},
    {"news_category_majorupdates", "news_category_majorupdates_tooltip", "/images/news/icon-news-major-updates.png"},
    {"news_category_support", "news_category_support_tooltip", "/images/news/icon-news-support.png"},
};

const TQmlNewsCategoryLook& qmlNewsCategoryLook(ENewsCategory category)
{
    // The category value is the row index, so the table rows, the enumerators and these bounds
    // have to change together. SUPPORT, 4, picks the fifth and last row; 5 throws instead of
    // reading past the end.
    if (category < CLIENT_FEATURES || category > SUPPORT)
        throw std::invalid_argument("Unexpected enum value - this code is missing a case clause!");
    return QML_NEWS_CATEGORY_LOOKS[category];
}

}  // namespace

// For a value out of range the first lookup throws from the initializer list, so no object comes
// into being.
TQmlNewsCategory::TQmlNewsCategory(ENewsCategory category, QObject* pParent)
    : QObject(pParent)
    , m_category(category)
    , m_name(qtTrId(qmlNewsCategoryLook(category).textId))
    , m_description(qtTrId(qmlNewsCategoryLook(category).tooltipTextId))
    , m_imageUrl(QString::fromLatin1(qmlNewsCategoryLook(category).icon))
{
}

void TQmlNewsCategory::setHighlight(bool highlight)
{
    if (highlight == m_highlight)
        return;
    m_highlight = highlight;
    Q_EMIT highlightChanged();
}

}  // namespace marok::news
