/*
 * Chooses the translated captions of skill rows and decides which kinds can show a progress bar.
 * The constructor picks between the two caption tables by separator type, once; later changes go
 * through the setters in the header. Both tables fall back to a placeholder text for a kind they
 * don't know. The rest of a row's state is plain data whose setters emit changed.
 */
#include "game/skillswidgetentrydata.h"

#include "shared/player/playerdataprovider.h"
#include "shared/text/numbertext.h"

#include <QQmlEngine>

namespace marok::game {

namespace {

// The look of a subentry comes from the translation, which has to contain a %1 for the name. Field
// width 0 means the name is not padded.
QString subentry(const QString& name)
{
    return qtTrId("subentry_prefix").arg(name, 0, QLatin1Char(' '));
}

}  // namespace

TSkillsWidgetEntryData::TSkillsWidgetEntryData(QObject* pParent)
    : QObject(pParent)
{
}

// Every type but NONE uses the heading table, even BIGGER_SPACE and SEPARATOR. A level row made
// with SEPARATOR would thus start with the placeholder caption until setCaption replaces it.
TSkillsWidgetEntryData::TSkillsWidgetEntryData(int kind, ESeparatorType separatorType, QObject* pParent)
    : QObject(pParent)
    , m_kind(kind)
    , m_caption(separatorType == NONE ? skillCaption(kind) : headingCaption(kind))
    , m_separatorType(separatorType)
{
}

TSkillsWidgetEntryData::~TSkillsWidgetEntryData() = default;

bool TSkillsWidgetEntryData::hasProgressBar(int kind)
{
    // The middle test relies on the order of ESkillKind: a kind inserted between
    // SkillKindShielding and SkillKindFishing would get a progress bar too. The result is only a
    // permission, as isProgressBarVisible also asks for the switch.
    return kind == SkillKindLevel || kind == SkillKindMagicLevel
        || (kind >= SkillKindShielding && kind <= SkillKindFishing) || kind == SkillKindStamina
        || kind == SkillKindOfflineTraining;
}

// A kind can have both a heading and a row text. SkillKindLifeLeechChance gives the life leech
// name with a colon here, but an indented chance text in skillCaption.
QString TSkillsWidgetEntryData::headingCaption(int kind)
{
    switch (kind) {
    case SkillKindCriticalHitChance:
        return qtTrId("critical_hit_caption");
    case SkillKindLifeLeechChance:
        return qtTrId("life_leech") + QLatin1Char(':');
    case SkillKindManaLeechChance:
        return qtTrId("mana_leech") + QLatin1Char(':');
    case SkillKindMagicShieldCapacityFlat:
        return qtTrId("magic_shield_capacity_bonus_caption");
    default:
        // Any of the five ranges may head the group, so all of them give the same heading.
        if (kind >= SkillKindPerfectShotRange1 && kind <= SkillKindPerfectShotRange5)
            return qtTrId("perfect_shot_extra_damage_caption");
        return qtTrId("dummy_unknown");
    }
}

QString TSkillsWidgetEntryData::skillCaption(int kind)
{
    switch (kind) {
    case SkillKindExperience:
        // The only kind with two texts, the long one first and the short one second.
        return marok::uihelpers::multiLengthText({qtTrId("experience"), qtTrId("experience_short")});
    case SkillKindLevel:
        return qtTrId("level");
    case SkillKindExperienceGain:
        return qtTrId("experience_gain");
    case SkillKindMagicLevel:
        return qtTrId("magic_level");
    case SkillKindHitpoints:
        return qtTrId("hit_points");
    case SkillKindMana:
        return qtTrId("mana");
    case SkillKindSpeed:
        return qtTrId("speed");
    case SkillKindCapacity:
        return qtTrId("capacity");
    case SkillKindShielding:
        return qtTrId("shielding");
    case SkillKindDistanceFighting:
        return qtTrId("distance_fighting");
    case SkillKindClubFighting:
        return qtTrId("club_fighting");
    case SkillKindSwordFighting:
        return qtTrId("sword_fighting");
    case SkillKindAxeFighting:
        return qtTrId("axe_fighting");
    case SkillKindFistFighting:
        return qtTrId("fist_fighting");
    case SkillKindFishing:
        return qtTrId("fishing");
    case SkillKindFood:
        return qtTrId("food");
    case SkillKindSoulpoints:
        return qtTrId("soul_points");
    case SkillKindStamina:
        return qtTrId("stamina");
    case SkillKindDailyRemainingTournamentPlaytime:
        return qtTrId("daily_remaining_tournament_playtime_short");
    case SkillKindEntireRemainingTournamentPlaytime:
        return qtTrId("entire_remaining_tournament_playtime_short");
    case SkillKindOfflineTraining:
        return qtTrId("offline_training");
    // These three share one text; the group heading above the row tells which chance is meant.
    case SkillKindCriticalHitChance:
    case SkillKindLifeLeechChance:
    case SkillKindManaLeechChance:
        return subentry(qtTrId("skill_chance"));
    case SkillKindCriticalHitExtraDamage:
        return subentry(qtTrId("critical_extra_damage"));
    case SkillKindLifeLeechAmount:
    case SkillKindManaLeechAmount:
        return subentry(qtTrId("skill_amount"));
    case SkillKindOnslaught:
        return qtTrId("onslaught_caption");
    case SkillKindRuse:
        return qtTrId("ruse_caption");
    case SkillKindMomentum:
        return qtTrId("momentum_caption");
    case SkillKindCleave:
        return qtTrId("cleave_percent");
    case SkillKindMagicShieldCapacityFlat:
        return subentry(qtTrId("magic_shield_capacity_flat_bonus"));
    case SkillKindMagicShieldCapacityPercent:
        return subentry(qtTrId("magic_shield_capacity_percent_bonus"));
    case SkillKindDamageReflection:
        return qtTrId("damage_reflection_amount");
    default:
        if (kind >= SkillKindPerfectShotRange1 && kind <= SkillKindPerfectShotRange5) {
            // The distance from the first range kind, plus one, gives the number shown:
            // SkillKindPerfectShotRange3 lies 2 above the first and shows 3. This needs the five
            // kinds to be consecutive in ESkillKind.
            const int range = kind - SkillKindPerfectShotRange1 + 1;
            return subentry(qtTrId("perfect_shot_range_extra_damage").arg(range, 0, 10, QLatin1Char(' ')));
        }
        // A kind added to ESkillKind shows this placeholder until it gets a case above.
        return qtTrId("dummy_unknown");
    }
}

}  // namespace marok::game
