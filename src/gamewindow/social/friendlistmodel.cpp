/*
 * Supplies the friend list page with rows and decides which of them appear and in what order.
 * TFriendListModel answers role queries from the friend entries, and TFriendListSortProxyModel
 * owns such a model and reads it back through the same roles to filter by group and sort by name.
 * Data enters through the inner model, while the view is meant to read the proxy's rows.
 */
#include "gamewindow/social/friendlistmodel.h"

#include "gamewindow/framework/rowcountsignal.h"
#include "shared/colors/colorpalette.h"

namespace marok::gamewindow {

TFriendListModel::TFriendListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // The count property notifies through rowCountChanged, so without this link a QML binding to
    // count would keep its first value.
    emitRowCountChangedOnRowChanges(this);
}

QHash<int, QByteArray> TFriendListModel::roleNames() const
{
    // Only the model's own roles get names here; the base class's names are left out.
    return {{AccountIdRole, "accountID"},
            {MaincharNameRole, "maincharName"},
            {IsTournamentWinnerRole, "isTournamentWinner"},
            {TitleRole, "title"},
            {FriendGroupRole, "friendGroup"},
            {WorldRole, "world"},
            {VocationRole, "vocation"},
            {LevelRole, "level"},
            {OutfitIdRole, "outfitID"},
            {OutfitHeadColorRole, "outfitHeadColor"},
            {OutfitTorsoColorRole, "outfitTorsoColor"},
            {OutfitLegsColorRole, "outfitLegsColor"},
            {OutfitDetailColorRole, "outfitDetailColor"},
            {OutfitFirstAddOnRole, "outfitFirstAddOn"},
            {OutfitSecondAddOnRole, "outfitSecondAddOn"}};
}

QVariant TFriendListModel::entryData(const marok::friends::TFriendListEntry& entry, int role) const
{
    const marok::friends::TFriendCharacterData& character = entry.character;
    switch (role) {
    case AccountIdRole:
        return character.accountID;
    case MaincharNameRole:
        return character.characterName;
    case IsTournamentWinnerRole:
        return character.isTournamentWinner;
    case TitleRole:
        return character.characterTitle;
    case FriendGroupRole:
        // Passed as a plain int, which filterAcceptsRow turns back into the enum.
        return static_cast<int>(entry.friendGroup);
    case WorldRole:
        return character.world;
    case VocationRole:
        return character.vocation;
    case LevelRole:
        return static_cast<int>(character.level);
    case OutfitIdRole:
        return static_cast<int>(character.outfitID);
    case OutfitHeadColorRole:
        return marok::shared::outfitColorFromIndex(character.headColor);
    case OutfitTorsoColorRole:
        return marok::shared::outfitColorFromIndex(character.torsoColor);
    case OutfitLegsColorRole:
        return marok::shared::outfitColorFromIndex(character.legsColor);
    case OutfitDetailColorRole:
        return marok::shared::outfitColorFromIndex(character.detailColor);
    case OutfitFirstAddOnRole:
        return character.addon1;
    case OutfitSecondAddOnRole:
        return character.addon2;
    default:
        return {};
    }
}

TFriendListSortProxyModel::TFriendListSortProxyModel(QObject* pParent)
    : QSortFilterProxyModel(pParent)
{
    setSourceModel(&m_model);
    // Choosing column 0 switches sorting on. Without it the proxy has no sort column, keeps the
    // source order and does not call lessThan.
    sort(0, Qt::AscendingOrder);
}

void TFriendListSortProxyModel::setShowFilter(int showFilter)
{
    m_showFilter = showFilter;
    // Runs filterAcceptsRow again, which reads m_showFilter, so the new value has to be stored
    // first.
    invalidateFilter();
}

bool TFriendListSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = m_model.index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    using marok::friends::EFriendGroup;
    const auto group = static_cast<EFriendGroup>(index.data(TFriendListModel::FriendGroupRole).toInt());
    switch (m_showFilter) {
    case ShowAll:
        return true;
    case ShowCloseFriends:
        return group == EFriendGroup::CloseFriend;
    case ShowFriends:
        return group == EFriendGroup::Friend;
    case ShowContacts:
        return group == EFriendGroup::Contact;
    default:
        // A value outside the enum, such as 4, hides every friend rather than showing all.
        return false;
    }
}

bool TFriendListSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Lowering both names makes "anna" come before "Bert"; compared as they are, "B" (66) would
    // sort before "a" (97). The comparison goes by character code and not by locale, so "ä" (228)
    // comes after "z" (122).
    return left.data(TFriendListModel::MaincharNameRole).toString().toLower()
        < right.data(TFriendListModel::MaincharNameRole).toString().toLower();
}

}  // namespace marok::gamewindow
