#pragma once

#include "skillwheelgrid/spellaugmentations.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <set>
#include <utility>
#include <vector>

namespace skillwheel {
struct TSkillWheelModel;
}

namespace marok::gamewindow {

// The names, effects and descriptions of the skill wheel's perks, with the numbers each grants
// at the wheel's current state. Vocation indexes are 0 knight, 1 paladin, 2 sorcerer, 3 druid.
// An id without a text gives the translation of "dummy_unknown".

// The medium perks that improve spells, in ascending order.
const std::set<int>& augmentationPerks();
bool isAugmentationPerk(int mediumPerkId);

// Small perks: 0 hit points, 1 mana, 2 both, 3 capacity, 4 damage mitigation.
QString smallPerkEffect(int smallPerkId, int points, int vocationIndex);

QString mediumPerkName(int mediumPerkId);
// A multi-length name: the long and the short augmentation prefix around the spell's text.
QString augmentationPerkName(const char* textId);
// The perk's name with what one full tile grants.
QString mediumPerkTileEffect(int mediumPerkId);
// What all the wheel's full tiles of the perk grant together.
QString mediumPerkSummaryEffect(int mediumPerkId, const ::skillwheel::TSkillWheelModel& wheel);
QString mediumPerkSummaryEffect(int mediumPerkId, int fullTiles);
// Fixed perks give one text, augmentations two (stage 1 and 2); with labels each augmentation
// line starts with whether its stage is active.
QStringList mediumPerkDescriptions(int mediumPerkId, const ::skillwheel::TSkillWheelModel& wheel, bool withLabels);
// The same for a perk with that many full tiles on the wheel.
QStringList mediumPerkDescriptions(int mediumPerkId, int fullTiles, bool withLabels);
// The spell improvements of an augmentation perk at stage 1 and stage 2.
std::pair<QStringList, QStringList> augmentationTexts(int mediumPerkId);
// The texts of one stage, each improvement of the first spell of its map; a spell the client
// does not know ends the stage there.
QStringList augmentationStageTexts(const std::vector<::skillwheel::TSpellAugmentation>& stage);

QString largePerkName(int largePerkId);
QString largePerkShortDescription(int largePerkId);
QString largePerkLevelName(int level);
QString largePerkDescription(int largePerkId, int level);
// The three stage values, the one of the current level in the highlight colour, the others grey;
// level 0 highlights none.
QString largePerkEffectValues(const QString& stage1, const QString& stage2, const QString& stage3, int level,
                              const QColor& highlight);
QString largePerkEffectValues(const QString& stage1, const QString& stage2, const QString& stage3, int level);

}  // namespace marok::gamewindow
