#include "uihelpers/skillrows.h"

#include "cyclopedia/iexperienceperhourprovider.h"
#include "game/experienceforlevel.h"
#include "shared/images/imageurls.h"
#include "shared/player/playerdataprovider.h"
#include "shared/text/numbertext.h"
#include "uihelpers/valuebreakdown.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace marok::shared {

QColor standardProgressBarColor()
{
    return QColor(192, 0, 0);
}

TProgressRowDisplayData makeExperienceProgressDisplayData(const marok::game::IPlayerDataProvider& playerData,
                                                          const marok::cyclopedia::IExperiencePerHourProvider& perHour)
{
    TProgressRowDisplayData row;
    const quint64 experience = playerData.getExperience();
    row.valueText = formatNumberWithThousandSeparators(experience);
    row.progress = playerData.getLevelPercent() / 100.0;
    row.barColor = standardProgressBarColor();
    const qint64 needed = marok::game::remainingExperienceForLevel(
        static_cast<quint16>(playerData.getLevel() + 1), static_cast<qint64>(std::min<quint64>(experience, INT64_MAX)));
    const double experiencePerHour = perHour.getExperiencePerHour();
    if (experiencePerHour > 0) {
        const auto minutes = static_cast<qint64>(std::ceil(double(needed) / experiencePerHour * 60.0));
        row.tooltip = qtTrId("exp_to_levelup_progress_tooltip")
                          .arg(formatNumberWithThousandSeparators(needed))
                          .arg(formatNumberWithThousandSeparators(experiencePerHour))
                          .arg(qtTrId("time_hours_and_minutes").arg(minutes / 60).arg(minutes % 60));
    } else {
        row.tooltip = qtTrId("exp_to_levelup_tooltip").arg(formatNumberWithThousandSeparators(needed));
    }
    return row;
}

TProgressRowDisplayData makeSkillRowDisplayData(const marok::game::IPlayerDataProvider& playerData, int kind,
                                                quint8 displayOption)
{
    Q_UNUSED(displayOption);
    // Level, base level, level with loyalty bonus, progress in percent.
    const marok::game::TSkillValue skill = playerData.getSkill(kind);
    TProgressRowDisplayData row;
    row.valueText = formatNumberWithThousandSeparators(skill[0]);
    row.valueColorClass = skill[0] > skill[1] ? 1 : skill[0] < skill[1] ? (skill[0] > 0 ? 2 : 3) : 0;
    row.progress = skill[3] / 100.0;
    row.barColor = standardProgressBarColor();
    row.tooltip = valueBreakdownText(skill[0], skill[1], skill[2], QString());
    return row;
}

QString skillRowIconSource(int kind)
{
    static const QHash<int, int> FRAMES = {{1, 1},  {4, 3},  {10, 7}, {11, 2}, {12, 5},
                                           {13, 4}, {14, 6}, {15, 0}, {16, 8}};
    const auto found = FRAMES.constFind(kind);
    return found == FRAMES.constEnd() ? QString() : skillIconImageUrl(found.value());
}

}  // namespace marok::shared
