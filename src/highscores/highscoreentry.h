#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::highscores {

// One row of a highscore page.
struct THighscoreEntry
{
    quint32 rank = 0;
    QString character;
    QString loyaltyTitle;
    // The translated vocation, promoted or not.
    QString vocation;
    QString world;
    quint16 level = 0;
    bool isOwnCharacter = false;
    quint64 score = 0;

    bool operator==(const THighscoreEntry& other) const
    {
        return rank == other.rank && character == other.character && loyaltyTitle == other.loyaltyTitle
            && vocation == other.vocation && world == other.world && level == other.level
            && isOwnCharacter == other.isOwnCharacter && score == other.score;
    }
};

}  // namespace marok::highscores
