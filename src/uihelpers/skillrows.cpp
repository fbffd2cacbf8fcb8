/*
 * Builds what a progress row shows (value text, bar fill, tooltip and colours) from the player
 * data and rates passed in, keeping nothing between calls. The experience row turns remaining
 * experience and pace into a time estimate. A skill row starts from the percent to the next level,
 * puts the value breakdown in front of it and the magic boosts behind it, then picks the colours.
 * Icon lookup is a separate table search.
 */
#include "uihelpers/skillrows.h"

#include "cyclopedia/iexperienceperhourprovider.h"
#include "game/damagetypenames.h"
#include "game/experienceforlevel.h"
#include "shared/images/imageurls.h"
#include "shared/player/playerdataprovider.h"
#include "shared/text/numbertext.h"
#include "uihelpers/texts.h"
#include "uihelpers/valuebreakdown.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace marok::shared {

namespace {

// The one kind that can have boost lines; makeSpecialMagicSkillBoostText returns early for every
// other kind.
constexpr int SKILLROWS_MAGIC_LEVEL_KIND = 4;

// Tied to English so that separators do not change with the system locale: 27.6 with two decimals
// reads "27.60".
QString skillRowsEnglishNumber(double value, int decimals)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value, 'f', decimals);
}

// A rate as a whole number; NaN and rates past the 64-bit range count as none or the most.
qint64 skillRowsTruncatedRate(double rate)
{
    // Written as a negation because every comparison with NaN is false, so NaN ends up here
    // together with zero and negative rates.
    if (!(rate > 0))
        return 0;
    // The limit rounds up to 2^63 as a double, one past the largest qint64. Hence >= and not >:
    // casting 2^63 itself would be undefined.
    if (rate >= double(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return static_cast<qint64>(rate);
}

}  // namespace

QColor experienceProgressBarColor()
{
    return QColor(192, 0, 0);
}

QColor skillProgressBarColor()
{
    return QColor(0, 192, 0);
}

TExperienceGainDisplayData makeExperienceProgressDisplayData(const marok::game::IPlayerDataProvider& playerData,
                                                             const marok::cyclopedia::IExperiencePerHourProvider& rate)
{
    TExperienceGainDisplayData data;
    const quint64 experience = playerData.getExperience();
    data.valueString = formatNumberWithThousandSeparators(experience);
    // The bar takes a fraction: 45 percent becomes 0.45.
    data.progressBarValue = playerData.getLevelPercent() / 100.0;
    // The experience is unsigned, so it is capped before the cast; a larger value would turn
    // negative. The outer max keeps the missing amount from going below zero.
    const qint64 remaining = std::max<qint64>(
        0,
        marok::game::remainingExperienceForLevel(static_cast<quint16>(playerData.getLevel() + 1),
                                                 static_cast<qint64>(std::min<quint64>(experience, INT64_MAX))));
    const qint64 perHour = skillRowsTruncatedRate(rate.getExperiencePerHour());
    // The minute rate drives the estimate: 90,500 missing at 1,000 a minute gives 90 whole
    // minutes, shown as 1 hour and 30 minutes. A rate that truncates to 0 must not reach the
    // division.
    const qint64 perMinute = skillRowsTruncatedRate(rate.getExperiencePerMinute());
    // In 64 bits and clamped: a huge gap at a tiny pace would wrap an int.
    const qint64 minutes = perMinute > 0 ? std::min<qint64>(remaining / perMinute, std::numeric_limits<int>::max()) : 0;
    // The truncated hourly rate decides, so 0.9 an hour counts as no gain and selects the text
    // without pace and time.
    if (perHour > 0)
        data.tooltip = qtTrId("exp_to_levelup_progress_tooltip")
                           .arg(formatNumberWithThousandSeparators(remaining),
                                formatNumberWithThousandSeparators(perHour),
                                marok::uihelpers::hoursAndMinutesText(static_cast<int>(minutes)));
    else
        data.tooltip = qtTrId("exp_to_levelup_tooltip").arg(formatNumberWithThousandSeparators(remaining));
    return data;
}

TExperienceGainDisplayData makeSkillProgressDisplayData(const marok::game::IPlayerDataProvider* pPlayerData, int kind,
                                                        bool precise)
{
    TExperienceGainDisplayData data;
    // The bar keeps the experience colour here, since the skill colour is only set further down.
    if (pPlayerData == nullptr)
        return data;
    // Value, base value, base value with loyalty bonus, percent to the next level.
    const marok::game::TSkillValue skill = pPlayerData->getSkill(kind);
    const double value = skill[0];
    const double baseWithLoyalty = skill[2];
    const double percent = skill[3];
    data.valueString = skillRowsEnglishNumber(value, 0);
    data.progressBarValue = percent / 100.0;
    // The rounded percent decides: 99.4 still misses 1 %, 99.6 would read "0 % to go".
    const int roundedPercent = static_cast<int>(percent + 0.5);
    // At 72.4 percent the tooltip says 27.60 when precise and 28 otherwise. At 99.6 the precise
    // form still gives 0.40.
    if (precise)
        data.tooltip = qtTrId("skill_progress_tooltip").arg(skillRowsEnglishNumber(100.0 - percent, 2));
    else if (roundedPercent <= 99)
        data.tooltip = qtTrId("skill_progress_tooltip").arg(100 - roundedPercent);
    else
        data.tooltip = qtTrId("skill_progress_tooltip_almost_there");
    // Empty when the value equals its base; the tooltip then starts directly with the percent
    // text.
    const QString breakdown = valueBreakdownText(value, skill[1], baseWithLoyalty, QString());
    if (!breakdown.isEmpty())
        data.tooltip = QStringLiteral("%1\n%2").arg(breakdown, data.tooltip);
    const QString boosts = makeSpecialMagicSkillBoostText(*pPlayerData, kind);
    if (!boosts.isEmpty())
        data.tooltip = QStringLiteral("%1\n\n%2").arg(data.tooltip, boosts);
    data.progressBarColor = skillProgressBarColor();
    // Against a base with loyalty of 110, a value of 120 gives class 1, 90 gives 2 and 0 gives 3.
    // Equal values keep the default class 0.
    if (value > baseWithLoyalty)
        data.valueStringColor = 1;
    else if (value < baseWithLoyalty)
        data.valueStringColor = value > 0 ? 2 : 3;
    return data;
}

QString makeSpecialMagicSkillBoostText(const marok::game::IPlayerDataProvider& playerData, int kind)
{
    if (kind != SKILLROWS_MAGIC_LEVEL_KIND)
        return QString();
    const marok::game::TDamageTypeValues& boosts = playerData.getDamageTypeValues();
    if (boosts.empty())
        return QString();
    // One line per damage type follows the caption. The plus is added by hand because
    // QString::number writes a sign only for negative numbers: 3 reads "+3", -2 stays "-2".
    QString text = qtTrId("special_magic_skillboost_caption");
    for (const auto& [damageType, boost] : boosts)
        text += QLatin1Char('\n')
            + qtTrId("special_magic_skillboost_element")
                  .arg(marok::game::translatedDamageTypeName(damageType), boost >= 1 ? QStringLiteral("+") : QString(),
                       QString::number(boost));
    return text;
}

QString skillKindIconUrl(int kind)
{
    struct TSkillIcon
    {
        int kind;
        int index;
    };
    // Pairs of kind and position in the strip. The positions do not follow the order of the kinds
    // (15 is at 0, 11 at 2), so they cannot be computed from the kind.
    static constexpr TSkillIcon SKILL_ICONS[] = {{1, 1},  {4, 3},  {10, 7}, {11, 2}, {12, 5},
                                                 {13, 4}, {14, 6}, {15, 0}, {16, 8}};
    for (const TSkillIcon& icon : SKILL_ICONS)
        if (icon.kind == kind)
            return skillIconImageUrl(icon.index);
    return QString();
}

}  // namespace marok::shared
