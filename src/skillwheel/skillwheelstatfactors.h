#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::skillwheel {

// What a small perk of the skill wheel raises for each of its points, by vocation group: 0
// knights (and characters without a vocation), 1 paladins, 2 sorcerers, 3 druids. A group
// beyond 3 gains nothing.
int hitPointsGainFactor(unsigned int vocationGroup);
int manaGainFactor(unsigned int vocationGroup);
int capacityGainFactor(unsigned int vocationGroup);

// The group of a vocation number (0 none, 1 knight, 2 paladin, 3 sorcerer, 4 druid); every
// value without a group of its own is the knights'.
unsigned int vocationGroupOfVocation(int vocation);

enum class ESmallPerkStat {
    HitPoints,
    Mana,
    Capacity,
};

// "+<points x factor> <stat name>", the number with English thousand separators, as a perk of
// that many points shows it.
QString smallPerkGainText(ESmallPerkStat stat, unsigned int vocationGroup, int points);

}  // namespace marok::skillwheel
