#pragma once

#include "shared/text/marketcategoryname.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::gamewindow {

// One object category of the category filters, as QML lists it.
class TQmlObjectCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int categoryIdentifier READ categoryIdentifier CONSTANT)
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    explicit TQmlObjectCategory(int categoryIdentifier, QObject* pParent = nullptr);
    ~TQmlObjectCategory() override;

    int categoryIdentifier() const { return m_categoryIdentifier; }
    // Translated at each read.
    QString text() const { return marketCategoryName(quint32(m_categoryIdentifier)); }
    // Axes, clubs, distance weapons, swords, wands and all weapons.
    Q_INVOKABLE bool isHandWeaponCategory() const;

private:
    int m_categoryIdentifier = 0;
};

// Shared by every category list: gold (30), unsorted (28) and all (255).
extern const std::shared_ptr<TQmlObjectCategory> GOLD_OBJECT_CATEGORY;
extern const std::shared_ptr<TQmlObjectCategory> UNSORTED_OBJECT_CATEGORY;
extern const std::shared_ptr<TQmlObjectCategory> ALL_OBJECT_CATEGORY;

// The 25 categories of the filters in their fixed order.
QList<QObject*> createBaseObjectCategoryList();
// The base list with gold and unsorted put in by name and without the coins (23): what the
// market, the depot search and the stash filter by.
QList<QObject*> createObjectCategoryList();
// The sort key of category lists: the translated names.
bool compareObjectCategoriesByName(const std::shared_ptr<TQmlObjectCategory>& pFirst,
                                   const std::shared_ptr<TQmlObjectCategory>& pSecond);

}  // namespace marok::gamewindow
