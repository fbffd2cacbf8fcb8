#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace marok::cyclopedia {
class IExperiencePerHourProvider;
}
namespace marok::game {
class IPlayerDataProvider;
}

namespace marok::shared {

// The bar of the experience row, also every progress row's default.
QColor experienceProgressBarColor();
// The bar of the skill rows.
QColor skillProgressBarColor();

// What an experience or skill row shows: its value, its bar, its tooltip and the colour class
// of the value (TSkillsWidgetEntryData::EValueColorType).
struct TExperienceGainDisplayData
{
    QString valueString;
    double progressBarValue = 0.0;
    QString tooltip;
    QColor progressBarColor = experienceProgressBarColor();
    int valueStringColor = 0;
};

// The experience with thousand separators, the level progress, and the experience still needed
// to the next level, with the time it takes at the current pace when the player gains any.
TExperienceGainDisplayData makeExperienceProgressDisplayData(const marok::game::IPlayerDataProvider& playerData,
                                                             const marok::cyclopedia::IExperiencePerHourProvider& rate);
// A skill row (kinds 4 and 10 to 16): the value, coloured against the base value with loyalty
// bonus, the progress to the next level, and a tooltip with the missing percent (two decimals
// when precise, whole and "almost there" above 99 % otherwise), the breakdown of the value and
// the special magic-level boosts. Without player data the defaults.
TExperienceGainDisplayData makeSkillProgressDisplayData(const marok::game::IPlayerDataProvider* pPlayerData, int kind,
                                                        bool precise);
// The special magic-level boosts by damage type; empty for other kinds and without boosts.
QString makeSpecialMagicSkillBoostText(const marok::game::IPlayerDataProvider& playerData, int kind);
// The icon of a skill kind in the skill icon strip; empty for kinds without one.
QString skillKindIconUrl(int kind);

}  // namespace marok::shared
