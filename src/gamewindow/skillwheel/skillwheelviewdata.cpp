/*
 * Turns a wheel and its tally into what QML shows: tile and quarter records, two detail panels and
 * the rows of three perk summaries. Records signal only when a stored value moved, while the
 * panels hold back their setters' signals and send one at the end. A summary taking a wheel counts
 * a tally, starts a new text memo and calls the form taking a tally. Memo keys join a line kind
 * with numbers, and must contain every value the text depends on. A tally passed in must have
 * counted the same wheel in its present state.
 */
#include "gamewindow/skillwheel/skillwheelviewdata.h"

#include "gamewindow/skillwheel/skillwheelperktexts.h"
#include "gamewindow/skillwheel/skillwheeltally.h"
#include "gamewindow/skillwheel/skillwheeltiles.h"
#include "shared/text/multilengthnumbertext.h"
#include "shared/text/numbertext.h"
#include "skillwheel/skillwheelstatfactors.h"
#include "skillwheelgrid/gridconfiguration.h"
#include "skillwheelgrid/skillwheelmodel.h"
#include "uihelpers/texts.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace marok::gamewindow {

namespace {

using marok::qmlcomponents::TMarokEnumsQmlType;

// The points at which levels 0 to 3 begin, indexed by level.
constexpr std::array<int, 4> LEVEL_THRESHOLDS{0, 250, 500, 1000};
// The extra damage and healing each quarter's large-perk level grants.
constexpr std::array<int, 4> LEVEL_DAMAGE_AND_HEALING_BONUS{0, 4, 9, 20};

// What the lines of the summaries and panels are; with the numbers they depend on they name a
// text in a line memo.
enum ELine : int {
    // The values only have to differ from each other: two kinds sharing a value would be given
    // each other's texts when their other numbers match.
    SMALL_SUMMARY_LABEL,
    SMALL_SUMMARY_EFFECT,
    SMALL_SUMMARY_INFORMATION,
    LARGE_PERK_NAME,
    LARGE_PERK_LEVEL_NAME,
    LARGE_PERK_DESCRIPTION,
    LARGE_PERK_SHORT_DESCRIPTION,
    LARGE_PERK_HOVER,
    BONUS_LABEL,
    BONUS_EFFECT,
    BONUS_INFORMATION,
    MEDIUM_PERK_NAME,
    MEDIUM_PERK_SUMMARY_EFFECT,
    MEDIUM_PERK_INFORMATION,
    RESISTANCE_LABEL,
    RESISTANCE_HEADER,
    HOLY_AND_DEATH_EFFECT,
    LEECH_LABEL,
    TILE_SMALL_PERK_EFFECT,
    TILE_SMALL_PERK_HOVER,
    TILE_MEDIUM_PERK_EFFECT,
    TILE_MEDIUM_PERK_HOVER,
    TILE_DESCRIPTIONS,
};

using TTexts = TSkillWheelLineMemo<QString>;

// QString's operator< compares code units, not by the rules of the user's language, so upper-case
// Latin letters sort before lower-case ones.
bool byLabel(const TPerkInfo& left, const TPerkInfo& right)
{
    return left.label < right.label;
}

QString englishGrouped(int value)
{
    // The fixed English locale keeps the grouping independent of the user's settings: 1500 becomes
    // "1,500".
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value);
}

QString plusMultiLength(int value)
{
    return marok::shared::formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint32(value), true);
}

QString subentry(const char* damageTypeTextId)
{
    return qtTrId("subentry_prefix").arg(qtTrId(damageTypeTextId));
}

QString extraDamageAndHealingInfo()
{
    // Each arg() fills the lowest-numbered marker left, so the text receives 4, 9 and 20 in level
    // order. Level 0 grants nothing and is not mentioned.
    return qtTrId("skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info")
        .arg(LEVEL_DAMAGE_AND_HEALING_BONUS[1])
        .arg(LEVEL_DAMAGE_AND_HEALING_BONUS[2])
        .arg(LEVEL_DAMAGE_AND_HEALING_BONUS[3]);
}

}  // namespace

int largePerkLevelThreshold(int level)
{
    // Levels outside the table are clamped rather than refused: -1 gives 0 and 7 gives 1000.
    return LEVEL_THRESHOLDS[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

TSkillWheelTileQMLInfo::TSkillWheelTileQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, int tile, QObject* pParent)
    : QObject(pParent)
    , m_tile(tile)
    , m_id(qmlTileOfIndex(tile))
{
    // A throwaway tally walks the whole wheel for this single record; when making several records,
    // count once and use the other constructor.
    TSkillWheelTally tally;
    tally.count(wheel);
    update(wheel, tally);
}

TSkillWheelTileQMLInfo::TSkillWheelTileQMLInfo(const ::skillwheel::TSkillWheelModel& wheel,
                                               const TSkillWheelTally& tally, int tile, QObject* pParent)
    : QObject(pParent)
    , m_tile(tile)
    , m_id(qmlTileOfIndex(tile))
{
    update(wheel, tally);
}

void TSkillWheelTileQMLInfo::update(const ::skillwheel::TSkillWheelModel& wheel, const TSkillWheelTally& tally)
{
    const int points = tally.tilePoints(m_tile);
    const int maximum = tally.maximumPoints(m_tile);
    // 50 points of 200 fill 0.25 of the tile. A maximum of 0 gives 0.0 instead of dividing by
    // zero.
    bool moved = assignChanged(m_fillPercent,
                               maximum > 0 ? std::clamp(double(points) / double(maximum), 0.0, 1.0) : 0.0);
    // Only a tile without points asks the grid whether it may take some.
    moved |= assignChanged(m_unlocked, points > 0 || wheel.canFillTile(m_tile));
    // The non-short-circuiting |= matters: with || an earlier change would skip the remaining
    // assignments and leave old values behind.
    moved |= assignChanged(m_mediumPerkId, tally.mediumPerk(m_tile));
    moved |= assignChanged(m_smallPerkId, tally.smallPerk(m_tile));
    if (moved)
        Q_EMIT changed();
}

TSkillWheelLargePerkQMLInfo::TSkillWheelLargePerkQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, int quarter,
                                                         QObject* pParent)
    : QObject(pParent)
    , m_id(static_cast<TMarokEnumsQmlType::EPosition>(quarter))
{
    // Reads the wheel directly instead of counting a tally, since one quarter's sum is enough
    // here. The stage is derived from that same sum, so fill and level agree.
    const int points = wheel.getQuadrantPoints(quarter);
    assign(points, wheel.configuration->getLargePerkStage(points),
           wheel.configuration->getLargePerk(quarter, wheel.vocation));
}

TSkillWheelLargePerkQMLInfo::TSkillWheelLargePerkQMLInfo(const TSkillWheelTally& tally, int quarter, QObject* pParent)
    : QObject(pParent)
    , m_id(static_cast<TMarokEnumsQmlType::EPosition>(quarter))
{
    update(tally);
}

void TSkillWheelLargePerkQMLInfo::update(const TSkillWheelTally& tally)
{
    // The id doubles as the quarter's number, so the record needs no separate index. It relies on
    // the constructor having cast the number unchanged.
    const int quarter = static_cast<int>(m_id);
    assign(tally.quarterPoints(quarter), tally.quarterLevel(quarter), tally.largePerk(quarter));
}

void TSkillWheelLargePerkQMLInfo::assign(int points, int level, int largePerkId)
{
    // At level 3 next is 3 as well, so the branch below is skipped and the fill stays 1.0; this
    // also avoids a division by a zero-wide span.
    const int next = std::min(level + 1, 3);
    double fill = 1.0;
    if (level < next) {
        const int from = largePerkLevelThreshold(level);
        // Progress counts from the current threshold, not from 0: 300 points at level 1 give (300
        // - 250) / (500 - 250) = 0.2.
        fill = std::clamp(double(points - from) / double(largePerkLevelThreshold(next) - from), 0.0, 1.0);
    }
    bool moved = assignChanged(m_level, level);
    moved |= assignChanged(m_largePerkId, largePerkId);
    moved |= assignChanged(m_fillPercent, fill);
    // One signal covers all three values, and it is sent after they are stored, so a listener does
    // not see a new level with an old fill.
    if (moved)
        Q_EMIT changed();
}

TTileInformation::TTileInformation(QObject* pParent)
    : QObject(pParent)
{
}

void TTileInformation::fill(const ::skillwheel::TSkillWheelModel& wheel, int tile)
{
    // Each setter would emit changed on its own, letting QML read a half-filled panel. If a lookup
    // below throws, the blocker's destructor still restores signalling.
    QSignalBlocker blocker(this);
    const int vocation = wheel.vocation;
    const int smallPerk = wheel.configuration->getStatKind(tile, vocation);
    const int mediumPerk = wheel.configuration->getPerk(tile, vocation);
    const int points = wheel.allocation.points.at(static_cast<std::size_t>(tile));
    const int maximum = wheel.allocation.configuration->getMaximumPoints(tile);
    // Counts the full tiles across the wheel that carry this tile's medium perk, not just this
    // tile.
    const int fullTiles = wheel.countFullTilesOfType(mediumPerk);
    set_currentSkillPoints(points);
    set_maximumSkillPoints(maximum);
    set_canBeDecreased(wheel.canClearTile(tile));
    set_canBeIncreased(wheel.canFillTile(tile));
    // The vocation belongs to the key because the same perk and points can give another text for
    // another vocation.
    set_smallPerkSumInfo(m_texts.text({TILE_SMALL_PERK_EFFECT, smallPerk, points, vocation},
                                      [&] { return smallPerkEffect(smallPerk, points, vocation); }));
    set_smallPerkHover(m_texts.text({TILE_SMALL_PERK_HOVER, smallPerk, vocation}, [&] {
        QStringList hover;
        if (smallPerk == 4)
            hover << qtTrId("skill_wheel_dialog_mitigation_perk_info");
        // The empty entry becomes a blank line once joined: the mitigation text, two breaks, then
        // the per-point lines. Other perks start with the per-point line directly.
        if (!hover.isEmpty())
            hover << QString();
        // The effect is made for exactly 1 point, so this text does not depend on the tile's
        // points and they are left out of its key.
        hover << qtTrId("skill_wheel_dialog_small_perk_per_point") << smallPerkEffect(smallPerk, 1, vocation);
        return hover.join(QStringLiteral("<br>"));
    }));
    set_mediumPerkCount(fullTiles);
    set_mediumPerkUnlocked(points == maximum);
    set_mediumPerkInfo(
        m_texts.text({TILE_MEDIUM_PERK_EFFECT, mediumPerk}, [&] { return mediumPerkTileEffect(mediumPerk); }));
    // Only this flag chooses the hover text, so the memo needs just two entries for it, whatever
    // the number of medium perks.
    const bool augmentation = isAugmentationPerk(mediumPerk);
    set_mediumPerkHover(m_texts.text({TILE_MEDIUM_PERK_HOVER, int(augmentation)}, [&] {
        return qtTrId("skill_wheel_dialog_unlock_medium_perk_info") + QStringLiteral("<br><br>")
            + qtTrId(augmentation ? "skill_wheel_dialog_how_augmentatios_unlock_info"
                                  : "skill_wheel_dialog_medim_perk_more_than_once_info");
    }));
    // The last number tells the two lists apart. Without it, a perk with no full tile would find
    // the plain and the labelled list under the same key.
    const QStringList plain = m_descriptions.text({TILE_DESCRIPTIONS, mediumPerk, 0, 0},
                                                  [&] { return mediumPerkDescriptions(mediumPerk, 0, false); });
    const QStringList labelled = m_descriptions.text({TILE_DESCRIPTIONS, mediumPerk, fullTiles, 1}, [&] {
        return mediumPerkDescriptions(mediumPerk, fullTiles, true);
    });
    // The two-stage fields need exactly two entries in both lists, which also makes at(1) valid
    // below. In other cases they are emptied and the first labelled description, if there is one,
    // goes to mediumPerkAdditional, so a refill leaves nothing from the previous tile.
    const bool twoStages = augmentation && plain.size() == 2 && labelled.size() == 2;
    set_mediumPerkAdditional(!twoStages && !labelled.isEmpty() ? labelled.at(0) : QString());
    set_aug1Info(twoStages ? plain.at(0) : QString());
    set_aug1InfoHover(twoStages ? labelled.at(0) : QString());
    set_aug2Info(twoStages ? plain.at(1) : QString());
    set_aug2InfoHover(twoStages ? labelled.at(1) : QString());
    // Must come before the emit, which would otherwise be swallowed by the blocker.
    blocker.unblock();
    Q_EMIT changed();
}

void TTileInformation::clear()
{
    QSignalBlocker blocker(this);
    set_currentSkillPoints(0);
    set_maximumSkillPoints(0);
    set_canBeDecreased(false);
    set_canBeIncreased(false);
    set_mediumPerkCount(0);
    set_mediumPerkUnlocked(false);
    // The setters share one signature, so a table of member pointers can empty them all. A new
    // text property has to be added here too, or its old text survives clear().
    for (void (TTileInformation::*setter)(const QString&) :
         {&TTileInformation::set_smallPerkSumInfo, &TTileInformation::set_smallPerkHover,
          &TTileInformation::set_mediumPerkInfo, &TTileInformation::set_mediumPerkHover,
          &TTileInformation::set_mediumPerkAdditional, &TTileInformation::set_aug1Info,
          &TTileInformation::set_aug1InfoHover, &TTileInformation::set_aug2Info, &TTileInformation::set_aug2InfoHover})
        (this->*setter)(QString());
    // Dropping the memos makes the next fill() build its texts anew.
    m_texts.clear();
    m_descriptions.clear();
    blocker.unblock();
    Q_EMIT changed();
}

TLargePerkInformation::TLargePerkInformation(QObject* pParent)
    : QObject(pParent)
{
}

void TLargePerkInformation::fill(const ::skillwheel::TSkillWheelModel& wheel, int quarter)
{
    QSignalBlocker blocker(this);
    const int perk = wheel.configuration->getLargePerk(quarter, wheel.vocation);
    const int points = wheel.getQuadrantPoints(quarter);
    // The level follows from the quarter's points and feeds the threshold, the level name and the
    // description below, so it has to be known first.
    const int level = wheel.configuration->getLargePerkStage(points);
    set_currentSkillPoints(points);
    set_currentLevel(level);
    // Level 1 shows 500 as the next threshold. Level 3 has no next one and keeps showing 1000.
    set_nextSkillPointThreshold(largePerkLevelThreshold(std::min(level + 1, 3)));
    set_currentLevelName(m_texts.text({LARGE_PERK_LEVEL_NAME, level}, [level] { return largePerkLevelName(level); }));
    set_perkName(m_texts.text({LARGE_PERK_NAME, perk}, [perk] { return largePerkName(perk); }));
    set_shortInformation(
        m_texts.text({LARGE_PERK_SHORT_DESCRIPTION, perk}, [perk] { return largePerkShortDescription(perk); }));
    set_detailedInformation(m_texts.text({LARGE_PERK_DESCRIPTION, perk, level},
                                         [perk, level] { return largePerkDescription(perk, level); }));
    // The key has no numbers because the text depends on constants only: 250, 500 and 1000 points,
    // followed by the bonuses 4, 9 and 20.
    set_largePerkHover(m_texts.text({LARGE_PERK_HOVER}, [] {
        return qtTrId("skill_wheel_dialog_unlock_large_perk_info")
                   .arg(LEVEL_THRESHOLDS[1])
                   .arg(LEVEL_THRESHOLDS[2])
                   .arg(LEVEL_THRESHOLDS[3])
            + QStringLiteral("<br><br>") + extraDamageAndHealingInfo();
    }));
    blocker.unblock();
    Q_EMIT changed();
}

void TLargePerkInformation::clear()
{
    QSignalBlocker blocker(this);
    set_currentSkillPoints(0);
    // A cleared panel shows 0 here, whereas fill() for a quarter at level 0 shows 250.
    set_nextSkillPointThreshold(0);
    set_currentLevel(0);
    for (void (TLargePerkInformation::*setter)(const QString&) :
         {&TLargePerkInformation::set_currentLevelName, &TLargePerkInformation::set_perkName,
          &TLargePerkInformation::set_shortInformation, &TLargePerkInformation::set_detailedInformation,
          &TLargePerkInformation::set_largePerkHover})
        (this->*setter)(QString());
    m_texts.clear();
    blocker.unblock();
    Q_EMIT changed();
}

QHash<int, QByteArray> TPerkInfoModel::roleNames() const
{
    // Delegates reach a row's values through exactly these strings, so changing a spelling means
    // changing the QML that reads it.
    return {{LabelRole, "lable"}, {EffectRole, "effekt"}, {AdditionalInfoRole, "additionalInfo"}};
}

QVariant TPerkInfoModel::entryData(const TPerkInfo& row, int role) const
{
    switch (role) {
    case LabelRole:
        return row.label;
    case EffectRole:
        return row.effect;
    case AdditionalInfoRole:
        return row.additionalInfo;
    default:
        // An invalid QVariant tells the view that the row has nothing for this role.
        return {};
    }
}

void TPerkInfoModel::setEntriesIfChanged(const std::vector<TPerkInfo>& rows)
{
    // Rows are compared in order and by all three texts, so a mere change of order counts as a
    // change.
    if (rows != entries())
        setEntries(rows);
}

namespace {

// A summary of a wheel made by the tally form; empty for none.
template <typename TSummary>
std::vector<TPerkInfo> summaryOf(const ::skillwheel::TSkillWheelModel* pWheel, TSummary summary)
{
    std::vector<TPerkInfo> rows;
    if (pWheel == nullptr)
        return rows;
    // Tally and memo live for this call only, so nothing is reused by the next one. Callers that
    // refresh often can keep both and use the tally form.
    TSkillWheelTally tally;
    tally.count(*pWheel);
    TTexts texts;
    summary(tally, texts, rows);
    return rows;
}

// Sorts the rows from `first` on by their labels.
void sortByLabel(std::vector<TPerkInfo>& rows, std::size_t first)
{
    // Rows before `first` keep their places, which lets one vector hold several separately sorted
    // groups. std::sort may swap rows with equal labels.
    std::sort(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(), byLabel);
}

}  // namespace

std::vector<TPerkInfo> smallPerkSummary(const ::skillwheel::TSkillWheelModel* pWheel)
{
    // The lambda is needed because the function's name is overloaded and could not be deduced as a
    // template argument; the call inside picks the tally form by its arguments.
    return summaryOf(pWheel, [](const TSkillWheelTally& tally, TTexts& texts, std::vector<TPerkInfo>& rows) {
        smallPerkSummary(tally, texts, rows);
    });
}

std::vector<TPerkInfo> largePerkSummary(const ::skillwheel::TSkillWheelModel* pWheel)
{
    return summaryOf(pWheel, [](const TSkillWheelTally& tally, TTexts& texts, std::vector<TPerkInfo>& rows) {
        largePerkSummary(tally, texts, rows);
    });
}

std::vector<TPerkInfo> mediumPerkSummary(const ::skillwheel::TSkillWheelModel* pWheel)
{
    return summaryOf(pWheel, [](const TSkillWheelTally& tally, TTexts& texts, std::vector<TPerkInfo>& rows) {
        mediumPerkSummary(tally, texts, rows);
    });
}

void smallPerkSummary(const TSkillWheelTally& tally, TTexts& texts, std::vector<TPerkInfo>& rows)
{
    rows.clear();
    // The tally must have counted a wheel before: until then its vocation is -1, which makes no
    // valid group.
    const auto group = static_cast<unsigned int>(tally.vocation());
    // Points of kind 2 raise both hit points and mana. With 10 of them and 5 of kind 0, the first
    // row multiplies its factor by 15.
    const int hitPointsAndMana = tally.pointsOfSmallPerk(2);
    // Row and value identify the text, so the factor and vocation behind the value need no place
    // in the key: equal values read the same.
    const auto gain = [&texts](int row, int value) {
        return texts.text({SMALL_SUMMARY_EFFECT, row, value}, [value] { return plusMultiLength(value); });
    };
    const auto label = [&texts](int row, const char* textId) {
        return texts.text({SMALL_SUMMARY_LABEL, row}, [textId] { return qtTrId(textId); });
    };
    rows.push_back(
        {label(0, "hit_points"),
         gain(0, marok::skillwheel::hitPointsGainFactor(group) * (hitPointsAndMana + tally.pointsOfSmallPerk(0))),
         QString()});
    rows.push_back({label(1, "mana"),
                    gain(1, marok::skillwheel::manaGainFactor(group) * (hitPointsAndMana + tally.pointsOfSmallPerk(1))),
                    QString()});
    rows.push_back({label(2, "capacity"),
                    gain(2, marok::skillwheel::capacityGainFactor(group) * tally.pointsOfSmallPerk(3)), QString()});
    const int mitigationPoints = tally.pointsOfSmallPerk(4);
    rows.push_back(
        {texts.text({SMALL_SUMMARY_LABEL, 3},
                    [] {
                        return marok::uihelpers::multiLengthText(
                            {qtTrId("mitigation_multiplier"), qtTrId("mitigation_multiplier_short")});
                    }),
         texts.text({SMALL_SUMMARY_EFFECT, 3, mitigationPoints},
                    [mitigationPoints] {
                        // 0.03 percent per point, with two decimals unless the value is zero: 10
                        // points show "0.30%", none show "0%".
                        const float mitigation = static_cast<float>(mitigationPoints) * 0.03f;
                        return QLocale(QLocale::English, QLocale::AnyCountry)
                                   .toString(mitigation, 'f', mitigation != 0.0f ? 2 : 0)
                            + QLatin1Char('%');
                    }),
         texts.text({SMALL_SUMMARY_INFORMATION}, [] { return qtTrId("skill_wheel_dialog_mitigation_perk_info"); })});
}

void largePerkSummary(const TSkillWheelTally& tally, TTexts& texts, std::vector<TPerkInfo>& rows)
{
    rows.clear();
    constexpr int QUARTERS = ::skillwheel::QUADRANT_COUNT;
    int bonus = 0;
    for (int quarter = 0; quarter < QUARTERS; ++quarter) {
        const int perk = tally.largePerk(quarter);
        int level = 0;
        // Takes the level from the first quarter holding this perk. When the four perks differ,
        // that is the quarter itself.
        for (int candidate = 0; candidate < QUARTERS; ++candidate) {
            if (tally.largePerk(candidate) == perk) {
                level = tally.quarterLevel(candidate);
                break;
            }
        }
        rows.push_back({texts.text({LARGE_PERK_NAME, perk}, [perk] { return largePerkName(perk); }),
                        texts.text({LARGE_PERK_LEVEL_NAME, level}, [level] { return largePerkLevelName(level); }),
                        texts.text({LARGE_PERK_DESCRIPTION, perk, level},
                                   [perk, level] { return largePerkDescription(perk, level); })});
        // Every quarter adds the bonus of its own level: levels 1, 2, 0 and 3 give 4 + 9 + 0 + 20
        // = 33, shown as "+33".
        bonus +=
            LEVEL_DAMAGE_AND_HEALING_BONUS[static_cast<std::size_t>(std::clamp(tally.quarterLevel(quarter), 0, 3))];
    }
    // Sorting happens before the two bonus rows are added, so damage and healing stay at the end
    // whatever their translated labels are.
    sortByLabel(rows, 0);
    const QString information = texts.text({BONUS_INFORMATION}, [] { return extraDamageAndHealingInfo(); });
    const QString effect = texts.text({BONUS_EFFECT, bonus},
                                      [bonus] { return QStringLiteral("+%1").arg(englishGrouped(bonus)); });
    rows.push_back({texts.text({BONUS_LABEL, 0}, [] { return qtTrId("damage"); }), effect, information});
    rows.push_back({texts.text({BONUS_LABEL, 1}, [] { return qtTrId("healing"); }), effect, information});
}

void mediumPerkSummary(const TSkillWheelTally& tally, TTexts& texts, std::vector<TPerkInfo>& rows)
{
    rows.clear();
    // Perks without a full tile get no row. Ids outside the tally's range count as 0 and are left
    // out as well.
    const auto counted = [&tally](int perk) { return tally.fullTilesOf(perk) > 0; };
    const auto effectOf = [&texts, &tally](int perk) {
        const int fullTiles = tally.fullTilesOf(perk);
        return texts.text({MEDIUM_PERK_SUMMARY_EFFECT, perk, fullTiles},
                          [perk, fullTiles] { return mediumPerkSummaryEffect(perk, fullTiles); });
    };
    // A perk's row: its name, what its full tiles grant and its descriptions.
    const auto perkRow = [&texts, &tally, &effectOf](int perk) {
        const int fullTiles = tally.fullTilesOf(perk);
        return TPerkInfo{texts.text({MEDIUM_PERK_NAME, perk}, [perk] { return mediumPerkName(perk); }), effectOf(perk),
                         texts.text({MEDIUM_PERK_INFORMATION, perk, fullTiles}, [perk, fullTiles] {
                             return mediumPerkDescriptions(perk, fullTiles, true).join(QStringLiteral("<br>"));
                         })};
    };

    // The groups follow each other in `rows`, each sorted on its own: other perks, augmentations,
    // resistances under their header, leeches.
    for (const int perk : {7, 8, 9, 15, 16, 17, 28, 34, 35, 23}) {
        if (counted(perk))
            rows.push_back(perkRow(perk));
    }
    sortByLabel(rows, 0);

    // Marks where the next group begins, so that sorting it does not mix it with the rows above.
    std::size_t first = rows.size();
    for (const int perk : augmentationPerks()) {
        if (counted(perk))
            rows.push_back(perkRow(perk));
    }
    sortByLabel(rows, first);

    // The header is added before it is known whether any resistance follows; its position is kept
    // to decide that afterwards.
    const std::size_t header = rows.size();
    rows.push_back(
        {texts.text({RESISTANCE_HEADER}, [] { return qtTrId("skill_wheel_dialog_resistance") + QLatin1Char(':'); }),
         QString(), QString()});
    const char* const RESISTANCE_TYPES[] = {"damagetype_fire",  "damagetype_energy", "damagetype_ice",
                                            "damagetype_earth", "damagetype_holy",   "damagetype_death"};
    // The argument indexes the damage types, not the perks. The two numberings agree for 0 to 3,
    // but perk 4 covers both type 4 and type 5.
    const auto resistanceLabel = [&texts, &RESISTANCE_TYPES](int type) {
        return texts.text({RESISTANCE_LABEL, type},
                          [&RESISTANCE_TYPES, type] { return subentry(RESISTANCE_TYPES[type]); });
    };
    for (int perk = 0; perk < 4; ++perk) {
        if (counted(perk))
            rows.push_back({resistanceLabel(perk), effectOf(perk), QString()});
    }
    // One perk fills two rows, holy and death, with the same effect; the number put into the text
    // is the count of full tiles, so 2 tiles give 2.
    if (counted(4)) {
        const int fullTiles = tally.fullTilesOf(4);
        const QString effect = texts.text({HOLY_AND_DEATH_EFFECT, fullTiles}, [fullTiles] {
            return qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format").arg(fullTiles);
        });
        rows.push_back({resistanceLabel(4), effect, QString()});
        rows.push_back({resistanceLabel(5), effect, QString()});
    }
    // Only the header was added, so it is removed again. Otherwise sorting starts one row below it
    // to keep it on top.
    if (rows.size() == header + 1)
        rows.pop_back();
    else
        sortByLabel(rows, header + 1);

    first = rows.size();
    // The init-capture copies textId under its own name, because a plain capture of a structured
    // binding is not allowed before C++20.
    for (const auto& [perk, textId] : {std::pair<int, const char*>{5, "mana_leech"}, {6, "life_leech"}}) {
        if (counted(perk))
            rows.push_back({texts.text({LEECH_LABEL, perk}, [textId = textId] { return qtTrId(textId); }),
                            effectOf(perk), QString()});
    }
    sortByLabel(rows, first);
}

}  // namespace marok::gamewindow
