/*
 * Backs one category row of the loot container dialog: button clicks become signals that carry the
 * row's category, and a new container type is announced to QML. The row changes nothing by itself;
 * its owner connects the request signals and passes in the type.
 */
#include "gamewindow/quickloot/lootcontainerqmlinfo.h"

#include "shared/text/marketcategoryname.h"

namespace marok::gamewindow {

TLootContainerQMLInfo::TLootContainerQMLInfo(int category, QObject* pParent)
    : QObject(pParent)
    , m_category(category)
{
}

TLootContainerQMLInfo::~TLootContainerQMLInfo() = default;

QString TLootContainerQMLInfo::categoryName() const
{
    return marketCategoryName(quint32(m_category));
}

void TLootContainerQMLInfo::setAppearanceTypeId(quint16 appearanceTypeId)
{
    if (appearanceTypeId == m_appearanceTypeId)
        return;
    m_appearanceTypeId = appearanceTypeId;
    Q_EMIT appearanceTypeIDChanged();
    // Both properties derive from the one id. This signal also goes out when one container type
    // replaces another and isLootContainerSet stays true.
    Q_EMIT isLootContainerSetChanged();
}

const std::vector<int>& TLootContainerQMLInfo::dialogCategories()
{
    // Coins and the "unsorted", "weapons" and "all" groupings collect nothing of their own.
    static const std::vector<int> categories = {31, 30, 1,  2,  3,  4,  24, 5,  6,  7,  8,  9,  10,
                                                11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 25, 27};
    return categories;
}

void TLootContainerQMLInfo::onSelectClicked()
{
    Q_EMIT requestSelectLootContainer(m_category);
}

void TLootContainerQMLInfo::onClearClicked()
{
    Q_EMIT requestClearLootContainer(m_category);
}

void TLootContainerQMLInfo::onOpenClicked()
{
    Q_EMIT requestOpenLootContainer(m_category);
}

}  // namespace marok::gamewindow
