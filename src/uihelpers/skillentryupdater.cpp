/*
 * updateEntry fills one skill row according to its kind: it reads the current values from the
 * player data and hands the longer cases to the helpers above it, which write text, colour, bar
 * and tooltip straight into the entry. No row values are kept here, so a row is as fresh as its
 * last update. What carries over between updates is the rate inside the experience gain tracker,
 * which decides the highlight of the gain row. The setters can swap a provider between two
 * updates.
 */
#include "uihelpers/skillentryupdater.h"

#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/iexperienceperhourprovider.h"
#include "game/skillswidgetentrydata.h"
#include "shared/player/playerdataprovider.h"
#include "shared/player/premiumstatusprovider.h"
#include "shared/text/numbertext.h"
#include "uihelpers/experiencegain.h"
#include "uihelpers/skillrows.h"
#include "uihelpers/texts.h"
#include "uihelpers/valuebreakdown.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace marok::shared {

namespace {

using marok::game::TSkillsWidgetEntryData;
using EColor = TSkillsWidgetEntryData::EValueColorType;

// Both bounds are in minutes and belong to the lower band: 840 is 14 hours and 2340 is 39 hours,
// so 841 and 2341 are the first minutes of the next band.
constexpr qint64 STAMINA_MALUS_LAST_MINUTE = 840;
constexpr qint64 STAMINA_NORMAL_LAST_MINUTE = 2340;
// These divisors are floats so that the bar value keeps its fraction: 1260 of 2520 minutes give
// 0.5, not the 0 of an integer division.
constexpr float STAMINA_FULL_MINUTES = 2520.0f;
constexpr float OFFLINE_TRAINING_FULL_MINUTES = 720.0f;

const QColor STAMINA_RED(255, 0, 0);
const QColor STAMINA_ORANGE(192, 96, 0);
const QColor STAMINA_GREEN(0, 255, 0);

// A value above its base is positive, below it negative (or zero when nothing is left).
EColor modifierColor(double value, double base)
{
    // The comparison is exact. With a base of 10, a value of 12 is positive, 5 is negative and 0
    // is zero; a value of 0 with a base of 0 keeps the default colour.
    if (value > base)
        return TSkillsWidgetEntryData::MODIFIER_POSITIVE;
    if (value < base)
        return value > 0 ? TSkillsWidgetEntryData::MODIFIER_NEGATIVE : TSkillsWidgetEntryData::MODIFIER_ZERO;
    return TSkillsWidgetEntryData::DEFAULT;
}

QString englishNumber(double value, int decimals)
{
    // The format stays US English whatever language the client runs in: 1234.5 with two decimals
    // reads "1,234.50".
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(value, 'f', decimals);
}

// Two decimals, or none for 0.
QString amountNumber(double value)
{
    return englishNumber(value, value == 0 ? 0 : 2);
}

// A factor as a whole percentage, rounded half up.
qint64 roundedPercent(double factor)
{
    // Halves go up below zero too: 0.125 gives 13 and -0.125 gives -12, where std::round would
    // give -13.
    return static_cast<qint64>(std::floor(factor * 100.0 + 0.5));
}

QString xOfYLeftTooltip(const QString& current, const QString& maximum, const char* whatTextId)
{
    // All three texts go in with a single arg call, so a "%1" inside one of them is not taken for
    // a place marker.
    return qtTrId("x_of_y_foos_left_tooltips").arg(current, maximum, qtTrId(whatTextId));
}

// Copies a finished display row into the entry. The colour is converted by its number, so the
// numbers used by the row must match those of EValueColorType.
void setProgressRow(TSkillsWidgetEntryData& entry, const TExperienceGainDisplayData& row)
{
    entry.setValueString(row.valueString);
    entry.setValueStringColor(static_cast<EColor>(row.valueStringColor));
    entry.setProgressBarValue(row.progressBarValue);
    entry.setProgressBarColor(row.progressBarColor);
    entry.setTooltip(row.tooltip);
}

// Builds the tooltip by appending one text per factor that has an effect, after the line with the
// total and the base. The order of the blocks below is the order the player reads. totalRate is
// already a percentage, while the factors are fractions.
QString experienceGainTooltip(const marok::game::IPlayerDataProvider& playerData, double totalRate, bool isPremium)
{
    const marok::game::TExperienceGainFactors& factors = playerData.getExperienceGainFactors();
    const double base = factors[0];
    const double lowLevelBonus = factors[1];
    const double storeBoost = factors[2];
    const double hunting = factors[3];
    const double tournament = factors[4];

    QString tooltip = qtTrId("xp_gain_default_tooltip").arg(QString::number(totalRate, 'g')).arg(roundedPercent(base));
    // This factor can lower the rate as well as raise it. A plus sign is added by hand, while a
    // minus comes with the number itself.
    if (tournament != 0)
        tooltip += qtTrId("xp_gain_tournament_tooltip")
                       .arg(tournament > 0 ? QString("+") : QString())
                       .arg(static_cast<qint64>(std::round(tournament * 100.0)));
    if (lowLevelBonus > 0)
        tooltip += qtTrId("xp_gain_lowlevel_tooltip").arg(roundedPercent(lowLevelBonus));
    const quint64 storeBoostSeconds = playerData.getStoreExperienceBoostTime().count();
    if (storeBoostSeconds > 0) {
        // Time left together with a boost of 0 means the boost is paused. A running boost shows
        // its minutes rounded up, so 61 seconds count as 2, and the limit is applied before the
        // narrowing to int so that a huge time cannot overflow.
        if (storeBoost == 0)
            tooltip += qtTrId("xp_gain_storeboost_paused_tooltip").arg(roundedPercent(storeBoost));
        else
            tooltip += qtTrId("xp_gain_storeboost_running_tooltip")
                           .arg(roundedPercent(storeBoost))
                           .arg(marok::uihelpers::minuteSecondClockText(
                               static_cast<int>(std::min<quint64>((storeBoostSeconds + 59) / 60, INT32_MAX))));
    }
    // The hunting factor multiplies the others, so 1 is neutral and adds no text.
    if (hunting > 1) {
        const qint64 staminaMinutes = playerData.getStamina().count();
        // Bonus time is the stamina above the normal band: 2400 minutes leave 60. Without premium,
        // or at 2340 and below, it is 0.
        const qint64 bonusMinutes = isPremium ? std::max<qint64>(0, staminaMinutes - STAMINA_NORMAL_LAST_MINUTE) : 0;
        tooltip += qtTrId("xp_gain_hunting_bonus_tooltip")
                       .arg(QString::number(hunting, 'g', 2))
                       .arg(marok::uihelpers::minuteSecondClockText(static_cast<int>(bonusMinutes)));
    } else if (hunting < 1) {
        tooltip += qtTrId("xp_gain_hunting_malus_tooltip").arg(QString::number(hunting, 'g', 2));
    }
    return tooltip;
}

void updateStaminaRow(TSkillsWidgetEntryData& entry, qint64 minutes)
{
    entry.setValueString(marok::uihelpers::minuteSecondClockText(static_cast<int>(minutes)));
    entry.setProgressBarValue(static_cast<float>(minutes) / STAMINA_FULL_MINUTES);
    const QString duration = marok::uihelpers::hoursAndMinutesText(static_cast<int>(minutes));
    // The bands are tested from the lowest up and the first match wins, so this order must stay.
    // Exactly 840 is still red, 841 to 2340 are orange, and anything above is green.
    if (minutes <= 0) {
        entry.setTooltip(qtTrId("no_stamina_left_tooltip"));
        entry.setProgressBarColor(STAMINA_RED);
    } else if (minutes <= STAMINA_MALUS_LAST_MINUTE) {
        entry.setTooltip(qtTrId("stamina_left_malus_tooltip").arg(duration));
        entry.setProgressBarColor(STAMINA_RED);
    } else if (minutes <= STAMINA_NORMAL_LAST_MINUTE) {
        entry.setTooltip(qtTrId("stamina_left_tooltip").arg(duration));
        entry.setProgressBarColor(STAMINA_ORANGE);
    } else {
        entry.setTooltip(qtTrId("stamina_left_premium_tooltip").arg(duration));
        entry.setProgressBarColor(STAMINA_GREEN);
    }
}

// Kinds 23 to 28 come in pairs that share one tooltip: the first value whole, the second an
// amount with decimals.
void updateCombatPercentRow(TSkillsWidgetEntryData& entry, const marok::game::IPlayerDataProvider& playerData, int kind)
{
    // Finds the first kind of the pair by stepping back one from an odd distance: for 26 the
    // distance to 23 is 3, so the result is 25; 25 itself has distance 2 and stays. This relies on
    // the six kinds being numbered without gaps, chance before its partner.
    const int firstKind = kind - (kind - marok::game::SkillKindCriticalHitChance) % 2;
    const char* tooltipId = firstKind == marok::game::SkillKindCriticalHitChance ? "crit_damage_tooltip"
        : firstKind == marok::game::SkillKindLifeLeechChance                     ? "life_leech_tooltip"
                                                                                 : "mana_leech_tooltip";
    marok::game::TSkillValue value;
    marok::game::TSkillValue first;
    marok::game::TSkillValue second;
    // The shared tooltip needs both halves of the pair, whichever of them the row shows. All
    // values are read before the entry is touched, so a missing one cannot leave the row half
    // updated.
    try {
        value = playerData.getSkill(kind);
        first = playerData.getSkill(firstKind);
        second = playerData.getSkill(firstKind + 1);
    } catch (const std::out_of_range&) {
        // A player data without these values (a statistics view) shows an empty row.
        entry.setValueString(QString());
        entry.setTooltip(QString());
        return;
    }
    const bool isAmount = kind == marok::game::SkillKindLifeLeechAmount
        || kind == marok::game::SkillKindManaLeechAmount;
    entry.setValueString((isAmount ? amountNumber(value[0]) : englishNumber(value[0], 0)) + "%");
    // The base sits at index 1 here, while updateFightingBonusRow takes it from index 2.
    entry.setValueStringColor(modifierColor(value[0], value[1]));
    entry.setTooltip(qtTrId(tooltipId).arg(englishNumber(first[0], 0), amountNumber(second[0])));
}

// Kinds 32 to 40: the combat statistics page's own values.
void updateCombatStatisticsRow(TSkillsWidgetEntryData& entry,
                               const marok::cyclopedia::TCombatPlayerStatisticsProvider::TCombatValues& values,
                               int kind)
{
    using namespace marok::game;
    // The values lie in the order of the kinds, starting with cleave at index 0. updateEntry lets
    // no kind outside this range through, which keeps the index valid; a new kind must extend both
    // orders alike.
    const int index = kind - SkillKindCleave;
    const qint32 value = values[std::size_t(index)];
    const QString number = formatNumberWithThousandSeparators(value);
    // Both magic shield rows show the same tooltip with the two values together, so it is built
    // ahead of the switch.
    const QString magicShieldTooltip = qtTrId("magic_shield_capacity_tooltip")
                                           .arg(formatNumberWithThousandSeparators(values[1]),
                                                formatNumberWithThousandSeparators(values[2]));
    switch (kind) {
    case SkillKindCleave:
        entry.setValueString(number + "%");
        entry.setTooltip(qtTrId("cleave_percent_tooltip").arg(number));
        break;
    case SkillKindMagicShieldCapacityFlat:
        entry.setValueString(number);
        entry.setTooltip(magicShieldTooltip);
        break;
    case SkillKindMagicShieldCapacityPercent:
        entry.setValueString(number + "%");
        entry.setTooltip(magicShieldTooltip);
        break;
    case SkillKindDamageReflection:
        entry.setValueString(number);
        entry.setTooltip(qtTrId("damage_reflection_tooltip").arg(number));
        break;
    default: {
        // The kinds left over are the perfect shot ranges, in consecutive order:
        // SkillKindPerfectShotRange1 gives range 1 and the kind after it range 2.
        const int range = kind - SkillKindPerfectShotRange1 + 1;
        entry.setValueString("+" + number);
        entry.setTooltip(qtTrId("perfect_shot_extra_damage_tooltip").arg(number).arg(range));
        break;
    }
    }
    // A value of 0 hides the row, and a later update with another value shows it again.
    entry.setEntryVisible(value != 0);
}

// Writes a row for one of the fighting bonuses, with two decimals in both text and tooltip. The
// colour compares the value with its base at index 2, and a bonus of 0 hides the row.
void updateFightingBonusRow(TSkillsWidgetEntryData& entry, const marok::game::TSkillValue& value, const char* tooltipId)
{
    const QString number = QString::number(value[0], 'f', 2);
    entry.setValueString(number + "%");
    entry.setValueStringColor(modifierColor(value[0], value[2]));
    entry.setTooltip(qtTrId(tooltipId).arg(number));
    entry.setEntryVisible(value[0] != 0);
}

}  // namespace

TSkillEntryUpdater::TSkillEntryUpdater(
    std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerDataProvider,
    std::shared_ptr<marok::cyclopedia::IExperiencePerHourProvider> pExperiencePerHourProvider,
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage,
    std::shared_ptr<IExperienceGainChangeTracker> pExperienceGainChangeTracker, quint8 skillDisplayOption)
    : m_pPlayerDataProvider(std::move(pPlayerDataProvider))
    , m_pExperiencePerHourProvider(std::move(pExperiencePerHourProvider))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
    , m_pExperienceGainChangeTracker(std::move(pExperienceGainChangeTracker))
    , m_skillDisplayOption(skillDisplayOption)
{
}

TSkillEntryUpdater::~TSkillEntryUpdater() = default;

// Takes effect at the next updateEntry; rows already filled are not refreshed here. With a null
// provider, updateEntry leaves its rows untouched.
void TSkillEntryUpdater::setPlayerDataProvider(std::shared_ptr<marok::game::IPlayerDataProvider> pPlayerDataProvider)
{
    m_pPlayerDataProvider = std::move(pPlayerDataProvider);
}

void TSkillEntryUpdater::setExperiencePerHourProvider(
    std::shared_ptr<marok::cyclopedia::IExperiencePerHourProvider> pExperiencePerHourProvider)
{
    m_pExperiencePerHourProvider = std::move(pExperiencePerHourProvider);
}

// Null is allowed here: updateEntry then counts the player as having no premium.
void TSkillEntryUpdater::setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TSkillEntryUpdater::updateEntry(TSkillsWidgetEntryData& entry) const
{
    using namespace marok::game;
    // Without one of these three the entry stays exactly as it was, highlight included. The
    // premium provider is missing from the check because it is optional.
    if (!m_pPlayerDataProvider || !m_pExperiencePerHourProvider || !m_pExperienceGainChangeTracker)
        return;
    // A highlight lasts for one update: it is cleared first, and below just the experience gain
    // row can set it again.
    if (entry.getChangeHighlight())
        entry.setChangeHighlight(false);
    const bool isPremium = m_pPremiumTimeStorage && m_pPremiumTimeStorage->isPremium();
    const IPlayerDataProvider& playerData = *m_pPlayerDataProvider;
    const int kind = entry.getKind();

    switch (kind) {
    case SkillKindExperience:
        setProgressRow(entry, makeExperienceProgressDisplayData(playerData, *m_pExperiencePerHourProvider));
        break;
    case SkillKindLevel: {
        const quint8 percent = playerData.getLevelPercent();
        entry.setValueString(formatNumberWithThousandSeparators(quint32(playerData.getLevel())));
        // The bar shows the progress made and the tooltip what remains: 35 percent give 0.35 and
        // "65". Dividing by 100.0 keeps the fraction.
        entry.setProgressBarValue(percent / 100.0);
        entry.setProgressBarColor(experienceProgressBarColor());
        entry.setTooltip(qtTrId("skill_progress_tooltip").arg(QString::number(double(100 - percent), 'g')));
        break;
    }
    case SkillKindExperienceGain: {
        const TExperienceGainFactors& factors = playerData.getExperienceGainFactors();
        // Four factors add up and the hunting factor multiplies their sum: 1, 0.5, 0.5 and 0 with
        // a hunting factor of 1.5 give 300 percent.
        const double totalRate = (factors[0] + factors[1] + factors[2] + factors[4]) * factors[3] * 100.0;
        entry.setValueString(QString("%1%").arg(QString::number(totalRate, 'g')));
        entry.setValueStringColor(modifierColor(totalRate, 100.0));
        entry.setTooltip(experienceGainTooltip(playerData, totalRate, isPremium));
        // Asking the tracker also stores the rate, so it must be asked once per update; a second
        // call with the same rate would answer false and lose the highlight.
        entry.setChangeHighlight(m_pExperienceGainChangeTracker->updateExperienceGain(totalRate));
        break;
    }
    case SkillKindMagicLevel:
    case SkillKindShielding:
    case SkillKindDistanceFighting:
    case SkillKindClubFighting:
    case SkillKindSwordFighting:
    case SkillKindAxeFighting:
    case SkillKindFistFighting:
    case SkillKindFishing:
        setProgressRow(entry, makeSkillProgressDisplayData(&playerData, kind, m_precisePercentage));
        entry.setIconSource(skillKindIconUrl(kind));
        break;
    case SkillKindHitpoints:
        entry.setValueString(formatNumberWithThousandSeparators(playerData.getCurrentHitpoints()));
        entry.setTooltip(xOfYLeftTooltip(formatNumberWithThousandSeparators(playerData.getCurrentHitpoints()),
                                         formatNumberWithThousandSeparators(playerData.getMaxHitpoints()),
                                         "hit_points"));
        break;
    case SkillKindMana:
        entry.setValueString(formatNumberWithThousandSeparators(playerData.getCurrentMana()));
        entry.setTooltip(xOfYLeftTooltip(formatNumberWithThousandSeparators(playerData.getCurrentMana()),
                                         formatNumberWithThousandSeparators(playerData.getMaxMana()), "mana"));
        break;
    case SkillKindSpeed: {
        const TSpeedRecord speed = playerData.getSpeed();
        entry.setValueString(formatNumberWithThousandSeparators(quint32(speed.speed)));
        entry.setValueStringColor(modifierColor(speed.speed, speed.baseSpeedCopy));
        entry.setTooltip(valueBreakdownText(speed.speed, speed.baseSpeed, speed.baseSpeedCopy, QString()));
        break;
    }
    case SkillKindCapacity: {
        // The stored amounts are hundredths of what is shown, and the integer division drops the
        // rest: 12345 shows as 123.
        const quint32 freeCapacity = playerData.getFreeCapacity() / 100;
        const quint32 totalCapacity = playerData.getTotalCapacity() / 100;
        const quint32 baseCapacity = playerData.getBaseCapacity() / 100;
        entry.setValueString(formatNumberWithThousandSeparators(freeCapacity));
        QString tooltip = xOfYLeftTooltip(formatNumberWithThousandSeparators(freeCapacity),
                                          formatNumberWithThousandSeparators(totalCapacity), "capacity");
        const QString breakdown = valueBreakdownText(totalCapacity, baseCapacity, baseCapacity, QString());
        // The breakdown goes above the remaining capacity; when it is empty, this check avoids a
        // blank first line.
        if (!breakdown.isEmpty())
            tooltip = QString("%1\n%2").arg(breakdown, tooltip);
        entry.setTooltip(tooltip);
        // The zero colour depends on the undivided free capacity, so 50 reads as 0 but does not
        // count as used up. Otherwise the colour compares total with base capacity, not the free
        // part.
        entry.setValueStringColor(playerData.getFreeCapacity() == 0  ? TSkillsWidgetEntryData::MODIFIER_ZERO
                                      : baseCapacity < totalCapacity ? TSkillsWidgetEntryData::MODIFIER_POSITIVE
                                      : totalCapacity < baseCapacity ? TSkillsWidgetEntryData::MODIFIER_NEGATIVE
                                                                     : TSkillsWidgetEntryData::DEFAULT);
        break;
    }
    case SkillKindFood: {
        // The limit comes before the change to a signed type; a count above INT64_MAX could
        // otherwise turn negative and read as hungry.
        const qint64 seconds = static_cast<qint64>(std::min<quint64>(playerData.getFoodTime().count(), INT64_MAX));
        entry.setValueString(marok::uihelpers::hourMinuteClockText(seconds));
        // The tooltip splits the time: 125 seconds become 2 minutes and 5 seconds.
        entry.setTooltip(
            seconds <= 0
                ? qtTrId("food_hungry_tooltip")
                : qtTrId("food_tooltip").arg(qtTrId("time_minutes_and_seconds").arg(seconds / 60).arg(seconds % 60)));
        break;
    }
    case SkillKindSoulpoints:
        entry.setValueString(QString::number(playerData.getSoulpoints()));
        break;
    case SkillKindStamina:
        updateStaminaRow(entry, playerData.getStamina().count());
        break;
    case SkillKindDailyRemainingTournamentPlaytime:
    case SkillKindEntireRemainingTournamentPlaytime: {
        const bool isDaily = kind == SkillKindDailyRemainingTournamentPlaytime;
        const qint64 seconds = isDaily ? playerData.getDailyRemainingTournamentPlaytime()
                                       : playerData.getEntireRemainingTournamentPlaytime();
        // Adding 30 rounds to the nearest minute: 89 seconds give 1 and 90 give 2. The tooltip
        // gets the unrounded seconds.
        entry.setValueString(marok::uihelpers::minuteSecondClockText(static_cast<int>((seconds + 30) / 60)));
        entry.setTooltip(qtTrId(isDaily ? "tournament_playtime_tooltip_daily_playtime_part"
                                        : "tournament_playtime_tooltip_entire_playtime_part")
                             .arg(marok::uihelpers::durationShortText(seconds)));
        break;
    }
    case SkillKindOfflineTraining: {
        const qint64 minutes = playerData.getOfflineTrainingTime().count();
        entry.setValueString(marok::uihelpers::minuteSecondClockText(static_cast<int>(minutes)));
        // The bar stands for the time left, so it shrinks as training time is used: 360 of 720
        // minutes give 0.5.
        entry.setProgressBarValue(static_cast<float>(minutes) / OFFLINE_TRAINING_FULL_MINUTES);
        entry.setProgressBarColor(experienceProgressBarColor());
        entry.setTooltip(qtTrId("offline_training_left_tooltip")
                             .arg(marok::uihelpers::hoursAndMinutesText(static_cast<int>(minutes))));
        break;
    }
    case SkillKindCriticalHitChance:
    case SkillKindCriticalHitExtraDamage:
    case SkillKindLifeLeechChance:
    case SkillKindLifeLeechAmount:
    case SkillKindManaLeechChance:
    case SkillKindManaLeechAmount:
        updateCombatPercentRow(entry, playerData, kind);
        break;
    case SkillKindOnslaught:
        updateFightingBonusRow(entry, playerData.getOnslaught(), "onslaught_tooltip");
        break;
    case SkillKindRuse:
        updateFightingBonusRow(entry, playerData.getRuse(), "ruse_tooltip");
        break;
    case SkillKindMomentum:
        updateFightingBonusRow(entry, playerData.getMomentum(), "momentum_tooltip");
        break;
    default:
        // A kind that no case handles keeps its row as it is, apart from the highlight cleared
        // above.
        if (kind < SkillKindCleave || kind > SkillKindDamageReflection)
            break;
        // Only the character information dialog's combat statistics hold these values.
        if (const auto* pCombatStatistics = dynamic_cast<const marok::cyclopedia::TCombatPlayerStatisticsProvider*>(
                &playerData)) {
            updateCombatStatisticsRow(entry, pCombatStatistics->getCombatValues(), kind);
        } else {
            entry.setValueString(QString());
            entry.setTooltip(QString());
            // An earlier update from combat statistics may have hidden this row for a value of 0,
            // so it has to be made visible again.
            entry.setEntryVisible(true);
        }
        break;
    }
}

}  // namespace marok::shared
