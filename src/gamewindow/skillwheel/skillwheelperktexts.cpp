/*
 * Turns perk ids, levels and full tile counts into translated text for the skill wheel's small,
 * medium and large perks. The ids index the constant tables below or are matched in switches; the
 * numbers come from those tables, from literals in the switches, or from the static spell table
 * for spell improvements. Texts are looked up by translation id and then filled by withArguments,
 * so a finished text can safely be an argument of another. The public functions keep no state
 * between calls beyond two tables built on first use, and return texts in the language installed
 * at the time of the call.
 */
#include "gamewindow/skillwheel/skillwheelperktexts.h"

#include "game/spelltable.h"
#include "shared/text/numbertext.h"
#include "skillwheel/skillwheelstatfactors.h"
#include "skillwheelgrid/skillwheelmodel.h"
#include "skillwheelgrid/spellaugmentations.h"
#include "uihelpers/texts.h"

#include <QLocale>

#include <array>
#include <limits>
#include <tuple>
#include <vector>

namespace marok::gamewindow {

namespace {

QString perkUnknownText()
{
    return qtTrId("dummy_unknown");
}

QLocale perkEnglishLocale()
{
    // The fixed English locale gives the decimal point whatever language the user runs, as in
    // 1.50.
    return QLocale(QLocale::English, QLocale::AnyCountry);
}

// "%1" .. "%N" replaced in one pass, so that an argument that itself holds a percent sign and a
// digit is never taken for a placeholder.
QString withArguments(const QString& format, const QStringList& arguments)
{
    QString result;
    // The 16 characters per argument are an estimate that saves reallocations; a longer result
    // still grows as usual.
    result.reserve(format.size() + 16 * arguments.size());
    for (int index = 0; index < format.size(); ++index) {
        const QChar character = format.at(index);
        // A percent sign at the end of the format or before a non-digit is ordinary text and is
        // copied.
        if (character == QLatin1Char('%') && index + 1 < format.size() && format.at(index + 1).isDigit()) {
            int end = index + 1;
            int number = 0;
            // Stopping once the number reaches 100 keeps it at 999 or less, so a long run of
            // digits cannot overflow it. All digits read form one number: with two arguments,
            // "%12" means argument 12, not argument 1 followed by a 2.
            while (end < format.size() && format.at(end).isDigit() && number < 100)
                number = number * 10 + format.at(end++).digitValue();
            // A number without an argument leaves the placeholder visible: the percent sign is
            // copied below and its digits follow as plain characters.
            if (number >= 1 && number <= arguments.size()) {
                result += arguments.at(number - 1);
                // The loop's own increment then lands on the first character after the
                // placeholder.
                index = end - 1;
                continue;
            }
        }
        result += character;
    }
    return result;
}

// Placeholders are filled after translation, so a translation may reorder or repeat them. qtTrId
// gives back the id itself when no translation is installed for it.
QString perkText(const char* textId, const QStringList& arguments = QStringList{})
{
    return withArguments(qtTrId(textId), arguments);
}

QString perkNumber(qint64 value)
{
    // QString::number ignores the locale and groups no digits: 1200 stays "1200".
    return QString::number(value);
}

// Takes whole percent, 25 for "25%", where fractionPercent takes a fraction such as 0.01.
QString perkPercent(int value)
{
    return QString::number(value) + QLatin1Char('%');
}

QString fractionPercent(double fraction, int decimals)
{
    return marok::uihelpers::percentText(fraction, decimals) + QLatin1Char('%');
}

QString percentBonusFormat()
{
    return qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format");
}

// One medium perk; its position in MEDIUM_PERKS is its id.
struct TMediumPerk
{
    const char* textId;
    // True for a perk that improves spells: its text is then wrapped in the augmentation prefix,
    // and the perk becomes a member of augmentationPerks().
    bool augmentation;
};

// Both the size of the table and the bound that mediumPerk checks. Raising it without adding a row
// would compile and leave an entry with a null text id.
constexpr int MEDIUM_PERK_COUNT = 37;

// The order is the contract: ids such as 7, 19, 22 and 27 are written as literals further down, so
// a row inserted in the middle would shift the later perks onto the wrong numbers and
// descriptions.
constexpr std::array<TMediumPerk, MEDIUM_PERK_COUNT> MEDIUM_PERKS{{
    {"perk_name_ResistanceFire", false},      {"perk_name_ResistanceEnergy", false},
    {"perk_name_ResistanceIce", false},       {"perk_name_ResistanceEarth", false},
    {"perk_name_ResistanceHolyDeath", false}, {"perk_name_ManaLeech", false},
    {"perk_name_LifeLeech", false},           {"perk_name_SkillBonusAxeClubSword", false},
    {"perk_name_BattleInstinct", false},      {"perk_name_BattleHealing", false},
    {"spell_name_exori_gran", true},          {"spell_name_exura_gran_ico", true},
    {"spell_name_exori_min", true},           {"spell_name_exori_mas", true},
    {"spell_name_exeta_amp_res", true},       {"perk_name_SkillBonusDistance", false},
    {"perk_name_BallisticMastery", false},    {"perk_name_PositionalTactics", false},
    {"spell_name_exevo_mas_san", true},       {"spell_name_utamo_tempo_san", true},
    {"spell_name_exana_amp_res", true},       {"spell_name_exori_gran_con", true},
    {"spell_name_utito_tempo_san", true},     {"perk_name_FocusMastery", false},
    {"spell_name_exevo_gran_flam_hur", true}, {"spell_name_exevo_vis_hur", true},
    {"spell_name_exori_kor", true},           {"perk_name_AugFocusSpells", true},
    {"perk_name_HealingLink", false},         {"spell_name_exura_sio", true},
    {"spell_name_exevo_tera_hur", true},      {"spell_name_exevo_gran_frigo_hur", true},
    {"spell_name_exura_gran_mas_res", true},  {"spell_name_exura_gran_sio", true},
    {"perk_name_SkillBonusMagic", false},     {"perk_name_RunicMastery", false},
    {"spell_name_utamo_vita", true},
}};

// Null for an id outside the table, so callers have to check before use.
const TMediumPerk* mediumPerk(int id)
{
    return id >= 0 && id < MEDIUM_PERK_COUNT ? &MEDIUM_PERKS[static_cast<std::size_t>(id)] : nullptr;
}

// The table's three SkillBonus rows: 7 axe, club and sword, 15 distance, 34 magic. Each full tile
// of these counts as +1.
bool isSkillBonusPerk(int id)
{
    return id == 7 || id == 15 || id == 34;
}

// The fixed perks' description and the numbers it shows.
struct TFixedDescription
{
    int id;
    const char* textId;
    // Fills %1, %2 and so on in this order; empty for a text without numbers.
    std::vector<int> arguments;
};

// Built on the first call and shared afterwards. mediumPerkDescriptions searches it by id, so
// unlike MEDIUM_PERKS its order carries no meaning.
const std::vector<TFixedDescription>& fixedDescriptions()
{
    static const std::vector<TFixedDescription> descriptions{
        {7, "perk_description_SkillBonusAxeClubSword", {}},
        {8, "perk_description_BattleInstinct", {6, 1, 5, 8}},
        {9, "perk_description_BattleHealing", {60, 30}},
        {16, "perk_description_BallisticMastery", {10, 2}},
        {17, "perk_description_PositionalTactics", {3, 3, 3}},
        {23, "perk_description_FocusMastery", {35, 12}},
        {28, "perk_description_HealingLink", {10}},
        {35, "perk_description_RunicMastery", {25, 10, 20}},
    };
    return descriptions;
}

// Indexed by large perk id. These are endings, not whole text ids: "GiftOfLife" becomes
// "perk_name_GiftOfLife", "perk_description_GiftOfLife" or "perk_description_short_GiftOfLife".
const char* const LARGE_PERK_NAMES[] = {
    "GiftOfLife",        "ExecutionersThrow",  "CombatMastery",  "AvatarOfSteel", "DivineGrenade",
    "DivineEmpowerment", "AvatarOfLight",      "BeamMastery",    "DrainBody",     "AvatarOfStorm",
    "TwinBursts",        "BlessingOfTheGrove", "AvatarOfNature",
};
// Has to match the number of names above, as the range checks before indexing them rely on it.
constexpr int LARGE_PERK_COUNT = 13;

// The four avatars keep names of their own but share one description and one set of numbers under
// "AvatarOfVocation".
bool isAvatar(int largePerkId)
{
    return largePerkId == 3 || largePerkId == 6 || largePerkId == 9 || largePerkId == 12;
}

// The text of one spell improvement, or nothing for a type without one.
QString augmentationText(int type, const marok::game::TSpellInfo& spell, quint16 spellId, int amount)
{
    switch (type) {
    case 1:
        // A reduction larger than the cost leaves nothing to pay, never a wrapped-around cost.
        return perkText("perk_description_augmentation_mana_costs",
                        {perkNumber(std::max<qint64>(0, qint64(spell.manaCost) - amount))});
    // This type and the others that pass no arguments name the improvement without its size, so
    // the amount is unused for them.
    case 2:
        return perkText("perk_description_augmentation_mean_damage");
    case 3:
        return perkText("perk_description_augmentation_mean_healing");
    case 4:
        return perkText("perk_description_augmentation_duration");
    case 5:
        return perkText(amount == 1 ? "perk_description_augmentation_chain_length_singular"
                                    : "perk_description_augmentation_chain_length_plural",
                        {perkNumber(amount)});
    // Shows the cooldown that remains, not the reduction. The table's value is divided by 1000
    // before the amount is taken off: 8000 with an amount of 2 shows 6.
    case 6:
        return perkText("perk_description_augmentation_cooldown", {perkNumber(spell.cooldown / 1000 - amount)});
    case 7:
        return perkText("perk_description_augmentation_secondary_group_cooldown",
                        {marok::uihelpers::spellGroupName(spell.secondaryGroup),
                         perkNumber(spell.secondaryGroupCooldown / 1000 - qint64(amount))});
    case 8:
    case 11:
        return perkText("perk_description_augmentation_affected_area");
    case 9:
        return perkText("perk_description_augmentation_sap_strength");
    case 12:
        return perkText("perk_description_augmentation_boosted_effect");
    // Spell 135 gets an extra word in %1, with its trailing space included so that the other
    // spells leave no double space.
    case 13:
        return perkText("perk_description_augmentation_skill_increase",
                        {spellId == 135 ? QStringLiteral("distance ") : QString(), perkNumber(amount)});
    case 14:
        return perkText("perk_description_augmentation_life_leech", {perkNumber(amount)});
    case 15:
        return perkText("perk_description_augmentation_mana_leech", {perkNumber(amount)});
    case 16:
        return perkText("perk_description_augmentation_critical_damage", {perkNumber(amount)});
    // The empty text makes augmentationEntryTexts leave the entry out.
    default:
        return {};
    }
}

using TAugmentationEntry = std::tuple<int, int, int>;  // type, spell id, amount

// Flattens a stage to one entry per improvement: the type, then the id and amount of the first
// spell in its map. Further spells in that map are not described. An improvement with an empty map
// is skipped, since it has no first element to read.
std::vector<TAugmentationEntry> firstSpells(const std::vector<::skillwheel::TSpellAugmentation>& stage)
{
    std::vector<TAugmentationEntry> entries;
    for (const auto& augmentation : stage) {
        if (augmentation.second.empty())
            continue;
        const auto first = augmentation.second.begin();
        entries.emplace_back(augmentation.first, first->first, first->second);
    }
    return entries;
}

QStringList augmentationEntryTexts(const std::vector<TAugmentationEntry>& entries)
{
    QStringList texts;
    const marok::game::TStaticSpellInfoMap& spells = marok::game::getStaticSpellInfoMap();
    for (const auto& entry : entries) {
        const int spellId = std::get<1>(entry);
        // The range is checked on the full int, because narrowing to 16 bits would turn 65537 into
        // 1 and find another spell. An id out of range is treated like an unknown one.
        const auto found = spellId >= 0 && spellId <= std::numeric_limits<quint16>::max()
            ? spells.find(static_cast<marok::game::ESpell>(spellId))
            : spells.end();
        // The texts after a spell the client does not know would describe the wrong spell.
        if (found == spells.end())
            break;
        const QString text = augmentationText(std::get<0>(entry), found->second, static_cast<quint16>(spellId),
                                              std::get<2>(entry));
        // Keeping empty texts would show up as doubled separators once the list is joined.
        if (!text.isEmpty())
            texts << text;
    }
    return texts;
}

}  // namespace

const std::set<int>& augmentationPerks()
{
    // Derived from the table's flags on the first call, so flagging a row is enough to make it an
    // augmentation here and in isAugmentationPerk.
    static const std::set<int> perks = [] {
        std::set<int> ids;
        for (int id = 0; id < MEDIUM_PERK_COUNT; ++id) {
            if (MEDIUM_PERKS[static_cast<std::size_t>(id)].augmentation)
                ids.insert(id);
        }
        return ids;
    }();
    return perks;
}

bool isAugmentationPerk(int mediumPerkId)
{
    return augmentationPerks().count(mediumPerkId) > 0;
}

QString smallPerkEffect(int smallPerkId, int points, int vocationIndex)
{
    using marok::skillwheel::ESmallPerkStat;
    const auto group = static_cast<unsigned int>(vocationIndex);
    switch (smallPerkId) {
    case 0:
        return marok::skillwheel::smallPerkGainText(ESmallPerkStat::HitPoints, group, points);
    case 1:
        return marok::skillwheel::smallPerkGainText(ESmallPerkStat::Mana, group, points);
    // Both gains on two lines of rich text, made by the two cases above so that the numbers cannot
    // drift apart.
    case 2:
        return QStringLiteral("%1<br>%2")
            .arg(smallPerkEffect(0, points, vocationIndex), smallPerkEffect(1, points, vocationIndex));
    case 3:
        return marok::skillwheel::smallPerkGainText(ESmallPerkStat::Capacity, group, points);
    // Each point adds 0.03 percent: 50 points give "1.50%". Zero is written without decimals, as
    // "0%".
    case 4: {
        const float mitigation = static_cast<float>(points) * 0.03f;
        return QStringLiteral("%1% %2").arg(perkEnglishLocale().toString(mitigation, 'f', mitigation != 0.0f ? 2 : 0),
                                            qtTrId("mitigation_multiplier"));
    }
    default:
        return perkUnknownText();
    }
}

QString augmentationPerkName(const char* textId)
{
    const QString spell = qtTrId(textId);
    // Offers the long form first and the short one second, both around the same spell text.
    return marok::uihelpers::multiLengthText(
        {perkText("perk_name_prefix_augmentation", {spell}), perkText("perk_name_prefix_augmentation_short", {spell})});
}

QString mediumPerkName(int mediumPerkId)
{
    const TMediumPerk* pPerk = mediumPerk(mediumPerkId);
    if (pPerk == nullptr)
        return perkUnknownText();
    return pPerk->augmentation ? augmentationPerkName(pPerk->textId) : qtTrId(pPerk->textId);
}

QString mediumPerkTileEffect(int mediumPerkId)
{
    const QString format = percentBonusFormat();
    // Puts the perk's name after the effect; for an augmentation that name is itself a
    // multi-length text.
    const auto withName = [mediumPerkId](const QString& effect) {
        return QStringLiteral("%1 %2").arg(effect, mediumPerkName(mediumPerkId));
    };
    switch (mediumPerkId) {
    case 0:
    case 1:
    case 2:
    case 3:
        return withName(withArguments(format, {perkNumber(2)}));
    // One perk grants two resistances, so it gets a line for each, with 1 where the single
    // resistances above have 2.
    case 4:
        return QStringLiteral("%1 %2<br>%3 %4")
            .arg(withArguments(format, {perkNumber(1)}), qtTrId("perk_split_name_ResistanceHolyDeath_holy"),
                 withArguments(format, {perkNumber(1)}), qtTrId("perk_split_name_ResistanceHolyDeath_death"));
    // The leech values are fractions: 0.0025 is a quarter of a percent per tile, and 0.0075 below
    // is three quarters. mediumPerkSummaryEffect multiplies the same values, so the two have to
    // change together.
    case 5:
        return withName(withArguments(format, {marok::uihelpers::percentText(0.0025, 2)}));
    case 6:
        return withName(withArguments(format, {marok::uihelpers::percentText(0.0075, 2)}));
    default:
        if (isSkillBonusPerk(mediumPerkId))
            return withName(QStringLiteral("+1"));
        // Perks without a number per tile show their name alone; an unknown id ends up as the
        // unknown text here too.
        return mediumPerkName(mediumPerkId);
    }
}

QString mediumPerkSummaryEffect(int mediumPerkId, const ::skillwheel::TSkillWheelModel& wheel)
{
    return mediumPerkSummaryEffect(mediumPerkId, wheel.countFullTilesOfType(mediumPerkId));
}

// The amount alone, without the perk's name, and linear in the tiles: three full tiles of a single
// resistance give 2 * 3 = 6.
QString mediumPerkSummaryEffect(int mediumPerkId, int fullTiles)
{
    const QString format = percentBonusFormat();
    switch (mediumPerkId) {
    case 0:
    case 1:
    case 2:
    case 3:
        return withArguments(format, {perkNumber(2 * fullTiles)});
    case 5:
        return withArguments(format, {marok::uihelpers::percentText(fullTiles * 0.0025, 2)});
    case 6:
        return withArguments(format, {marok::uihelpers::percentText(fullTiles * 0.0075, 2)});
    // These perks have fixed descriptions and no sum that grows with tiles, so their summary is
    // deliberately empty rather than the unknown text.
    case 8:
    case 9:
    case 16:
    case 17:
    case 23:
    case 28:
    case 35:
        return {};
    default:
        break;
    }
    if (isSkillBonusPerk(mediumPerkId))
        return QStringLiteral("+%1").arg(fullTiles);
    if (isAugmentationPerk(mediumPerkId)) {
        // There are two stages, so tiles beyond the second change nothing.
        if (fullTiles >= 2)
            return qtTrId("skill_wheel_dialog_aug_count2");
        if (fullTiles == 1)
            return qtTrId("skill_wheel_dialog_aug_count1");
    }
    return perkUnknownText();
}

std::pair<QStringList, QStringList> augmentationTexts(int mediumPerkId)
{
    // The map is searched with find, so asking for a perk that has no entry does not add one.
    const auto found = ::skillwheel::spellAugmentations.find(mediumPerkId);
    if (found == ::skillwheel::spellAugmentations.end())
        return {};
    const auto first = firstSpells(found->second.first);
    const auto second = firstSpells(found->second.second);
    // One improvement of type 0 in either stage empties both lists, not just its own stage. The
    // check runs on the flattened entries, so a type 0 with an empty spell map does not count.
    for (const auto* pStage : {&first, &second}) {
        for (const auto& entry : *pStage) {
            if (std::get<0>(entry) == 0)
                return {};
        }
    }
    return {augmentationEntryTexts(first), augmentationEntryTexts(second)};
}

// Works on a stage handed in by the caller and has no veto for type 0: such an entry merely yields
// no text, while the rest of the stage is still described.
QStringList augmentationStageTexts(const std::vector<::skillwheel::TSpellAugmentation>& stage)
{
    return augmentationEntryTexts(firstSpells(stage));
}

QStringList mediumPerkDescriptions(int mediumPerkId, const ::skillwheel::TSkillWheelModel& wheel, bool withLabels)
{
    // Only the labels depend on the wheel.
    return mediumPerkDescriptions(mediumPerkId, withLabels ? wheel.countFullTilesOfType(mediumPerkId) : 0, withLabels);
}

QStringList mediumPerkDescriptions(int mediumPerkId, int fullTiles, bool withLabels)
{
    // Fixed descriptions come first and return a single text, whatever the tile count or the label
    // flag.
    for (const TFixedDescription& description : fixedDescriptions()) {
        if (description.id != mediumPerkId)
            continue;
        QStringList arguments;
        for (const int argument : description.arguments)
            arguments << perkNumber(argument);
        return {perkText(description.textId, arguments)};
    }
    // Perks with neither a fixed description nor spell improvements give an empty list.
    if (!isAugmentationPerk(mediumPerkId))
        return {};
    const auto [stage1, stage2] = augmentationTexts(mediumPerkId);
    QString prefix;
    // The prefix applies to stage 1 alone; stage 2 of this perk is joined without one.
    if (mediumPerkId == 22)
        prefix = qtTrId("perk_description_AugSharpshooter_level1_special_long") + QLatin1Char(' ');
    QString suffix1;
    QString suffix2;
    // Perk 27 ends both stages with the same note, perk 19 ends each stage with its own.
    if (mediumPerkId == 27) {
        suffix1 = QLatin1Char(' ') + qtTrId("perk_description_AugFocusSpells_special");
        suffix2 = suffix1;
    } else if (mediumPerkId == 19) {
        suffix1 = qtTrId("perk_description_AugSwiftFoot_level1_special_long");
        suffix2 = qtTrId("perk_description_AugSwiftFoot_level2_special_long");
    }
    QString label1;
    QString label2;
    // Stage 1 is active from one full tile and stage 2 from two: with one tile the first line is
    // labelled active and the second inactive.
    if (withLabels) {
        label1 = qtTrId(fullTiles >= 1 ? "skill_wheel_dialog_augmentation1_active"
                                       : "skill_wheel_dialog_augmentation1_inactive")
            + QStringLiteral(": ");
        label2 = qtTrId(fullTiles >= 2 ? "skill_wheel_dialog_augmentation2_active"
                                       : "skill_wheel_dialog_augmentation2_inactive")
            + QStringLiteral(": ");
    }
    const QString separator = QStringLiteral("; ");
    // An augmentation returns two entries even when a stage has no texts, so a caller can rely on
    // index 0 being stage 1 and index 1 stage 2.
    return {label1 + prefix + stage1.join(separator) + suffix1, label2 + stage2.join(separator) + suffix2};
}

QString largePerkName(int largePerkId)
{
    if (largePerkId < 0 || largePerkId >= LARGE_PERK_COUNT)
        return perkUnknownText();
    // The temporary QByteArray lives until the end of the full expression, so the pointer stays
    // valid during the lookup; storing constData() in a variable first would leave it dangling.
    return qtTrId(QByteArray("perk_name_").append(LARGE_PERK_NAMES[largePerkId]).constData());
}

QString largePerkShortDescription(int largePerkId)
{
    if (largePerkId < 0 || largePerkId >= LARGE_PERK_COUNT)
        return perkUnknownText();
    const char* const name = isAvatar(largePerkId) ? "AvatarOfVocation" : LARGE_PERK_NAMES[largePerkId];
    return qtTrId(QByteArray("perk_description_short_").append(name).constData());
}

QString largePerkLevelName(int level)
{
    switch (level) {
    case 0:
        return qtTrId("skill_wheel_dialog_perk_level_0");
    case 1:
        return qtTrId("skill_wheel_dialog_perk_level_1");
    case 2:
        return qtTrId("skill_wheel_dialog_perk_level_2");
    case 3:
        return qtTrId("skill_wheel_dialog_perk_level_3");
    default:
        return perkUnknownText();
    }
}

QString largePerkEffectValues(const QString& stage1, const QString& stage2, const QString& stage3, int level,
                              const QColor& highlight)
{
    // Stages count from 1, so level 0 matches none of them.
    const auto colour = [level, &highlight](int stage) {
        return stage == level ? highlight.name() : QColor(QStringLiteral("#3F3F3F")).name();
    };
    // Value and colour alternate: %1, %3 and %5 are the values, %2, %4 and %6 their colours as
    // "#rrggbb". A translated format has to keep these numbers.
    return perkText("skill_wheel_dialog_large_perk_effect_values_format",
                    {stage1, colour(1), stage2, colour(2), stage3, colour(3)});
}

QString largePerkEffectValues(const QString& stage1, const QString& stage2, const QString& stage3, int level)
{
    return largePerkEffectValues(stage1, stage2, stage3, level, QColor(Qt::white));
}

QString largePerkDescription(int largePerkId, int level)
{
    if (largePerkId < 0 || largePerkId >= LARGE_PERK_COUNT)
        return perkUnknownText();
    // The helpers below all end here: three stage values become one finished rich text, which then
    // fills a single placeholder of the description. A plain perkNumber argument is the same at
    // each stage and is never highlighted.
    const auto values = [level](const QString& first, const QString& second, const QString& third) {
        return largePerkEffectValues(first, second, third, level);
    };
    const auto numbers = [&values](int first, int second, int third) {
        return values(perkNumber(first), perkNumber(second), perkNumber(third));
    };
    const auto percents = [&values](int first, int second, int third) {
        return values(perkPercent(first), perkPercent(second), perkPercent(third));
    };
    const auto fractions = [&values](double first, double second, double third, int decimals) {
        return values(fractionPercent(first, decimals), fractionPercent(second, decimals),
                      fractionPercent(third, decimals));
    };
    QStringList arguments;
    switch (largePerkId) {
    // At level 2, %1 shows 20%, 25% and 30% with 25% highlighted, %2 is a plain 60, and %3 holds
    // the three durations with the middle one highlighted.
    case 0:
        arguments = QStringList{percents(20, 25, 30), perkNumber(60),
                                values(marok::uihelpers::hoursOrMinutesShortText(1800),
                                       marok::uihelpers::hoursOrMinutesShortText(1200),
                                       marok::uihelpers::hoursOrMinutesShortText(600))};
        break;
    case 1:
        arguments = QStringList{numbers(2, 3, 4), percents(100, 125, 150), perkNumber(30), numbers(18, 14, 10)};
        break;
    case 2:
        arguments = QStringList{numbers(10, 20, 30), percents(4, 8, 12)};
        break;
    case 4:
        arguments = QStringList{numbers(26, 20, 14)};
        break;
    case 5:
        arguments = QStringList{numbers(32, 28, 24), percents(8, 10, 12)};
        break;
    case 7:
        arguments = QStringList{numbers(10, 8, 6), perkNumber(1), perkNumber(3), percents(10, 12, 14),
                                percents(30, 36, 42)};
        break;
    // Fractions rather than whole percent, shown with two decimals.
    case 8:
        arguments = QStringList{fractions(0.01, 0.02, 0.03, 2), fractions(0.03, 0.04, 0.05, 2)};
        break;
    case 10:
        arguments = QStringList{percents(20, 40, 60), perkNumber(60), numbers(22, 18, 14)};
        break;
    case 11:
        // Float literals widened to double, so they are close to but not exactly 0.06 and the
        // rest; they are shown without decimals.
        arguments = QStringList{fractions(double(0.06f), double(0.09f), double(0.12f), 0),
                                fractions(double(0.12f), double(0.18f), double(0.24f), 0)};
        break;
    // The range check above and the other cases leave just 3, 6, 9 and 12 for this branch. A large
    // perk added without a case of its own would be given the avatars' numbers.
    default:  // the avatars
        arguments = QStringList{perkNumber(15), percents(5, 10, 15), percents(5, 10, 15), numbers(120, 90, 60)};
        break;
    }
    const char* const name = isAvatar(largePerkId) ? "AvatarOfVocation" : LARGE_PERK_NAMES[largePerkId];
    return perkText(QByteArray("perk_description_").append(name).constData(), arguments);
}

}  // namespace marok::gamewindow
