/*
 * Turns highscore rows into values that views and QML delegates read by role name. A new role
 * needs an entry in the enum, in roleNames and in entryData.
 */
#include "highscores/highscoresentriesmodel.h"

#include <QLocale>

namespace marok::highscores {

QHash<int, QByteArray> THighscoresEntriesModel::roleNames() const
{
    return {
        {RankRole, "rank"},
        {CharacterRole, "character"},
        {VocationRole, "vocation"},
        {ScoreRole, "score"},
        {WorldRole, "world"},
        {LevelRole, "level"},
        {LoyaltyTitleRole, "loyaltyTitle"},
        {IsOwnCharacterRole, "isOwnCharacter"},
    };
}

// The role arrives as a plain int, so a role without a case here is no compile error: it yields an
// invalid QVariant.
QVariant THighscoresEntriesModel::entryData(const THighscoreEntry& entry, int role) const
{
    switch (role) {
    case RankRole:
        return QVariant::fromValue<uint>(entry.rank);
    case CharacterRole:
        return entry.character;
    case VocationRole:
        return entry.vocation;
    // A score of 1234567 becomes the text 1,234,567, so sorting or comparing by this role would
    // work on strings, not on numbers.
    case ScoreRole:
        // The same grouping in every locale: the dialog's texts are English.
        return QLocale(QLocale::English).toString(static_cast<qulonglong>(entry.score));
    case WorldRole:
        return entry.world;
    case LevelRole:
        return static_cast<int>(entry.level);
    case LoyaltyTitleRole:
        return entry.loyaltyTitle;
    case IsOwnCharacterRole:
        return entry.isOwnCharacter;
    default:
        return {};
    }
}

THighscoresData::THighscoresData(QObject* pParent)
    : QObject(pParent)
{
}

THighscoresData::~THighscoresData() = default;

}  // namespace marok::highscores
