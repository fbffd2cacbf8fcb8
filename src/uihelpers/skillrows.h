#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

#include <memory>

namespace marok::cyclopedia {
class IExperiencePerHourProvider;
}
namespace marok::game {
class IPlayerDataProvider;
}

namespace marok::shared {

// What a progress row shows: its value, the colour class of the value, its bar and tooltip.
struct TProgressRowDisplayData
{
    QString valueText;
    double progress = 0.0;
    QString tooltip;
    QColor barColor;
    int valueColorClass = 0;
};

// The standard colour of a progress bar.
QColor standardProgressBarColor();

// The experience row: grouped experience, level progress and the experience still needed.
TProgressRowDisplayData makeExperienceProgressDisplayData(const marok::game::IPlayerDataProvider& playerData,
                                                          const marok::cyclopedia::IExperiencePerHourProvider& perHour);
// A skill row of kind 4 or 10..16: the level, its colour against the base level, the progress
// towards the next level and the breakdown of the level. The display option is kept for the
// skills widget's layouts and changes nothing here.
TProgressRowDisplayData makeSkillRowDisplayData(const marok::game::IPlayerDataProvider& playerData, int kind,
                                                quint8 displayOption);
// The icon of a skill row; empty for kinds without one.
QString skillRowIconSource(int kind);

}  // namespace marok::shared
