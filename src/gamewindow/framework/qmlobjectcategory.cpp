/*
 * Builds the category lists that filters show, as lists of raw pointers to shared category
 * objects. The base list follows a fixed order; the full list starts from it, places two more
 * categories by name and drops one. The objects stay owned by the static shared pointers here, so
 * whoever receives a list must not delete its elements.
 */
#include "gamewindow/framework/qmlobjectcategory.h"

#include <algorithm>
#include <vector>

namespace marok::gamewindow {

namespace {

constexpr int GOLD_CATEGORY = 30;
constexpr int UNSORTED_CATEGORY = 28;
constexpr int ALL_CATEGORY = 255;
constexpr int COINS_CATEGORY = 23;

constexpr int BASE_CATEGORY_ORDER[] = {1,  2,  3,  4,  24, 5,  6,  7,  8,  9,  10, 25, 11,
                                       12, 13, 23, 14, 15, 16, 17, 18, 19, 20, 21, 29};

// Made once and kept until the program ends, so that QML may hold them in any list.
const std::vector<std::shared_ptr<TQmlObjectCategory>>& baseCategories()
{
    static const std::vector<std::shared_ptr<TQmlObjectCategory>> categories = [] {
        std::vector<std::shared_ptr<TQmlObjectCategory>> made;
        for (const int identifier : BASE_CATEGORY_ORDER)
            made.push_back(std::make_shared<TQmlObjectCategory>(identifier));
        return made;
    }();
    return categories;
}

// Before the first element whose name is not less than the category's.
void insertByName(QList<QObject*>& list, TQmlObjectCategory* pCategory)
{
    // The base order is not alphabetical, so this finds the first fitting gap, not a sorted place:
    // C goes into [B, D, A] before D. When all names are less, it goes to the end.
    const QString name = pCategory->text();
    const auto position = std::find_if(list.begin(), list.end(), [&name](const QObject* pElement) {
        return !(static_cast<const TQmlObjectCategory*>(pElement)->text() < name);
    });
    list.insert(position, pCategory);
}

}  // namespace

TQmlObjectCategory::TQmlObjectCategory(int categoryIdentifier, QObject* pParent)
    : QObject(pParent)
    , m_categoryIdentifier(categoryIdentifier)
{
}

TQmlObjectCategory::~TQmlObjectCategory() = default;

bool TQmlObjectCategory::isHandWeaponCategory() const
{
    return (m_categoryIdentifier >= 17 && m_categoryIdentifier <= 21) || m_categoryIdentifier == 29;
}

// Created during static initialization; the constructor stores just the number, so no name is
// looked up that early.
const std::shared_ptr<TQmlObjectCategory> GOLD_OBJECT_CATEGORY = std::make_shared<TQmlObjectCategory>(GOLD_CATEGORY);
const std::shared_ptr<TQmlObjectCategory> UNSORTED_OBJECT_CATEGORY = std::make_shared<TQmlObjectCategory>(
    UNSORTED_CATEGORY);
const std::shared_ptr<TQmlObjectCategory> ALL_OBJECT_CATEGORY = std::make_shared<TQmlObjectCategory>(ALL_CATEGORY);

QList<QObject*> createBaseObjectCategoryList()
{
    QList<QObject*> list;
    for (const auto& pCategory : baseCategories())
        list.append(pCategory.get());
    return list;
}

QList<QObject*> createObjectCategoryList()
{
    // A fresh list at each call, so the insertions below leave the base order untouched and use
    // the names of the current language.
    QList<QObject*> list = createBaseObjectCategoryList();
    insertByName(list, GOLD_OBJECT_CATEGORY.get());
    insertByName(list, UNSORTED_OBJECT_CATEGORY.get());
    // The coins leave last and so still take part in the name search above; removing them earlier
    // could move gold or unsorted elsewhere.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const QObject* pElement) {
                                  return static_cast<const TQmlObjectCategory*>(pElement)->categoryIdentifier()
                                      == COINS_CATEGORY;
                              }),
               list.end());
    return list;
}

bool compareObjectCategoriesByName(const std::shared_ptr<TQmlObjectCategory>& pFirst,
                                   const std::shared_ptr<TQmlObjectCategory>& pSecond)
{
    // QString's < compares code units without regard to locale, so "a" sorts after "Z".
    // insertByName uses the same comparison.
    return pFirst->text() < pSecond->text();
}

}  // namespace marok::gamewindow
