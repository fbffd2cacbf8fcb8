/*
 * Turns one account search result into list models for QML. Each entry of the result becomes a
 * row, and the view asks for a row's values by role name, which roleNames maps to the number that
 * entryData switches on. The two list data classes wrap such a model in a QObject and fill it in
 * their constructors, so a wrapper starts life already holding its result.
 */
#include "gamewindow/social/accountsearchmodels.h"

#include "shared/colors/colorpalette.h"
#include "shared/images/imageurls.h"

namespace marok::gamewindow {

TAccountCharactersModel::TAccountCharactersModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TAccountCharactersModel::roleNames() const
{
    QHash<int, QByteArray> roles = QAbstractListModel::roleNames();
    // Added to the base class's names, which stay usable beside these. The strings are what QML
    // delegates bind to, so renaming one breaks the view without a compile error.
    roles.insert({{CharacterIdRole, "characterID"},
                  {CharacterNameRole, "characterName"},
                  {IsTournamentWinnerRole, "isTournamentWinner"},
                  {IsMainCharacterRole, "isMainCharacter"},
                  {CharacterTitleRole, "characterTitle"},
                  {WorldRole, "world"},
                  {VocationRole, "vocation"},
                  {LevelRole, "level"},
                  {OutfitIdRole, "outfitID"},
                  {HeadColorRole, "headColor"},
                  {TorsoColorRole, "torsoColor"},
                  {LegsColorRole, "legsColor"},
                  {DetailColorRole, "detailColor"},
                  {Addon1Role, "addon1"},
                  {Addon2Role, "addon2"},
                  {IsOnlineRole, "isOnline"}});
    return roles;
}

QVariant TAccountCharactersModel::entryData(const marok::friends::TAccountCharacterListEntry& entry, int role) const
{
    switch (role) {
    case CharacterIdRole:
        return entry.characterID;
    case CharacterNameRole:
        return entry.characterName;
    case IsTournamentWinnerRole:
        return entry.isTournamentWinner;
    case IsMainCharacterRole:
        return entry.isMainCharacter;
    case CharacterTitleRole:
        return entry.characterTitle;
    case WorldRole:
        return entry.world;
    case VocationRole:
        return entry.vocation;
    case LevelRole:
        return static_cast<int>(entry.level);
    case OutfitIdRole:
        return static_cast<int>(entry.outfitID);
    case HeadColorRole:
        // The entry holds a palette index, while the view gets the finished colour and needs no
        // knowledge of the palette.
        return marok::shared::outfitColorFromIndex(entry.headColor);
    case TorsoColorRole:
        return marok::shared::outfitColorFromIndex(entry.torsoColor);
    case LegsColorRole:
        return marok::shared::outfitColorFromIndex(entry.legsColor);
    case DetailColorRole:
        return marok::shared::outfitColorFromIndex(entry.detailColor);
    case Addon1Role:
        return entry.addon1;
    case Addon2Role:
        return entry.addon2;
    case IsOnlineRole:
        return entry.isOnline;
    default:
        // An invalid QVariant answers roles without a case, among them the base roles such as
        // Qt::DisplayRole that roleNames also lists.
        return {};
    }
}

TAccountCharacterListData::TAccountCharacterListData(
    const std::vector<marok::friends::TAccountCharacterListEntry>& characters, QObject* pParent)
    : QObject(pParent)
{
    // The entries go in before anyone can bind the model, so the view's first read already finds
    // the rows.
    m_model.setEntries(characters);
}

TAccountBadgeListData::TAccountBadgeListData(const std::vector<marok::friends::TFriendBadge>& badges, QObject* pParent)
    : QObject(pParent)
{
    m_model.setEntries(badges);
}

}  // namespace marok::gamewindow
