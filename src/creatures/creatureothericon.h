#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::creatures {

// The creature icon value of a fiendish monster.
constexpr quint8 CREATUREICON_FIENDISH_MONSTER = 5;

// One extra icon of a creature: a player icon or a creature icon, with a count.
struct TCreatureOtherIcon
{
    enum EKind : quint8 {
        PLAYER_ICON = 0,
        CREATURE_ICON = 1,
    };

    EKind kind = PLAYER_ICON;
    quint8 code = 0;
    quint16 count = 0;

    // "image://creaturestateflags-otherplayericons/<code - 1>" or "…-othercreatureicons/…";
    // empty for code 0.
    QString getImageSource() const;
    bool hasIcon() const { return code != 0; }
    bool hasCreatureIcon() const { return kind == CREATURE_ICON && code != 0; }
    bool isPlayerIcon() const { return kind == PLAYER_ICON; }
    bool isFiendishMonsterIcon() const { return kind == CREATURE_ICON && code == CREATUREICON_FIENDISH_MONSTER; }

    bool operator==(const TCreatureOtherIcon& other) const
    {
        return kind == other.kind && code == other.code && count == other.count;
    }
    bool operator!=(const TCreatureOtherIcon& other) const { return !(*this == other); }
};

}  // namespace marok::creatures
