#include "gamewindow/skillwheel/skillwheelviewdata.h"

#include "gamewindow/skillwheel/skillwheelperktexts.h"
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

constexpr std::array<int, 4> LEVEL_THRESHOLDS{0, 250, 500, 1000};
// The extra damage and healing each quarter's large-perk level grants.
constexpr std::array<int, 4> LEVEL_DAMAGE_AND_HEALING_BONUS{0, 4, 9, 20};

int tilePoints(const ::skillwheel::TSkillWheelModel& wheel, int tile)
{
    return wheel.allocation.points[static_cast<std::size_t>(tile)];
}

int maximumPoints(const ::skillwheel::TSkillWheelModel& wheel, int tile)
{
    return wheel.configuration->getMaximumPoints(tile);
}

int quarterLevel(const ::skillwheel::TSkillWheelModel& wheel, int quarter)
{
    return wheel.configuration->getLargePerkStage(wheel.getQuadrantPoints(quarter));
}

bool byLabel(const TPerkInfo& left, const TPerkInfo& right)
{
    return left.label < right.label;
}

QString englishGrouped(int value)
{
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
    return qtTrId("skill_wheel_dialog_unlock_large_perk_extra_damage_healing_info")
        .arg(LEVEL_DAMAGE_AND_HEALING_BONUS[1])
        .arg(LEVEL_DAMAGE_AND_HEALING_BONUS[2])
        .arg(LEVEL_DAMAGE_AND_HEALING_BONUS[3]);
}

}  // namespace

int largePerkLevelThreshold(int level)
{
    return LEVEL_THRESHOLDS[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

TSkillWheelTileQMLInfo::TSkillWheelTileQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, int tile, QObject* pParent)
    : QObject(pParent)
    , m_id(qmlTileOfIndex(tile))
{
    const int points = tilePoints(wheel, tile);
    const int maximum = maximumPoints(wheel, tile);
    m_fillPercent = maximum > 0 ? std::clamp(double(points) / double(maximum), 0.0, 1.0) : 0.0;
    m_unlocked = points > 0 || wheel.canFillTile(tile);
    m_mediumPerkId = wheel.configuration->getPerk(tile, wheel.vocation);
    m_smallPerkId = wheel.configuration->getStatKind(tile, wheel.vocation);
}

TSkillWheelLargePerkQMLInfo::TSkillWheelLargePerkQMLInfo(const ::skillwheel::TSkillWheelModel& wheel, int quarter,
                                                         QObject* pParent)
    : QObject(pParent)
    , m_id(static_cast<TMarokEnumsQmlType::EPosition>(quarter))
{
    const int points = wheel.getQuadrantPoints(quarter);
    m_level = wheel.configuration->getLargePerkStage(points);
    m_largePerkId = wheel.configuration->getLargePerk(quarter, wheel.vocation);
    const int next = std::min(m_level + 1, 3);
    if (m_level < next) {
        const int from = largePerkLevelThreshold(m_level);
        m_fillPercent = std::clamp(double(points - from) / double(largePerkLevelThreshold(next) - from), 0.0, 1.0);
    } else {
        m_fillPercent = 1.0;
    }
}

TTileInformation::TTileInformation(QObject* pParent)
    : QObject(pParent)
{
}

void TTileInformation::fill(const ::skillwheel::TSkillWheelModel& wheel, int tile)
{
    QSignalBlocker blocker(this);
    const int smallPerk = wheel.configuration->getStatKind(tile, wheel.vocation);
    const int mediumPerk = wheel.configuration->getPerk(tile, wheel.vocation);
    const int points = tilePoints(wheel, tile);
    const int maximum = maximumPoints(wheel, tile);
    set_currentSkillPoints(points);
    set_maximumSkillPoints(maximum);
    set_canBeDecreased(wheel.canClearTile(tile));
    set_canBeIncreased(wheel.canFillTile(tile));
    set_smallPerkSumInfo(smallPerkEffect(smallPerk, points, wheel.vocation));
    QStringList hover;
    if (smallPerk == 4)
        hover << qtTrId("skill_wheel_dialog_mitigation_perk_info");
    if (!hover.isEmpty())
        hover << QString();
    hover << qtTrId("skill_wheel_dialog_small_perk_per_point") << smallPerkEffect(smallPerk, 1, wheel.vocation);
    set_smallPerkHover(hover.join(QStringLiteral("<br>")));
    set_mediumPerkCount(wheel.countFullTilesOfType(mediumPerk));
    set_mediumPerkUnlocked(points == maximum);
    set_mediumPerkInfo(mediumPerkTileEffect(mediumPerk));
    const bool augmentation = isAugmentationPerk(mediumPerk);
    set_mediumPerkHover(qtTrId("skill_wheel_dialog_unlock_medium_perk_info") + QStringLiteral("<br><br>")
                        + qtTrId(augmentation ? "skill_wheel_dialog_how_augmentatios_unlock_info"
                                              : "skill_wheel_dialog_medim_perk_more_than_once_info"));
    set_mediumPerkAdditional(QString());
    set_aug1Info(QString());
    set_aug1InfoHover(QString());
    set_aug2Info(QString());
    set_aug2InfoHover(QString());
    const QStringList plain = mediumPerkDescriptions(mediumPerk, wheel, false);
    const QStringList labelled = mediumPerkDescriptions(mediumPerk, wheel, true);
    if (augmentation && plain.size() == 2 && labelled.size() == 2) {
        set_aug1Info(plain.at(0));
        set_aug1InfoHover(labelled.at(0));
        set_aug2Info(plain.at(1));
        set_aug2InfoHover(labelled.at(1));
    } else if (!labelled.isEmpty()) {
        set_mediumPerkAdditional(labelled.at(0));
    }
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
    for (void (TTileInformation::*setter)(const QString&) :
         {&TTileInformation::set_smallPerkSumInfo, &TTileInformation::set_smallPerkHover,
          &TTileInformation::set_mediumPerkInfo, &TTileInformation::set_mediumPerkHover,
          &TTileInformation::set_mediumPerkAdditional, &TTileInformation::set_aug1Info,
          &TTileInformation::set_aug1InfoHover, &TTileInformation::set_aug2Info, &TTileInformation::set_aug2InfoHover})
        (this->*setter)(QString());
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
    const int level = wheel.configuration->getLargePerkStage(points);
    set_currentSkillPoints(points);
    set_currentLevel(level);
    set_nextSkillPointThreshold(largePerkLevelThreshold(std::min(level + 1, 3)));
    set_currentLevelName(largePerkLevelName(level));
    set_perkName(largePerkName(perk));
    set_shortInformation(largePerkShortDescription(perk));
    set_detailedInformation(largePerkDescription(perk, level));
    set_largePerkHover(qtTrId("skill_wheel_dialog_unlock_large_perk_info")
                           .arg(LEVEL_THRESHOLDS[1])
                           .arg(LEVEL_THRESHOLDS[2])
                           .arg(LEVEL_THRESHOLDS[3])
                       + QStringLiteral("<br><br>") + extraDamageAndHealingInfo());
    blocker.unblock();
    Q_EMIT changed();
}

void TLargePerkInformation::clear()
{
    QSignalBlocker blocker(this);
    set_currentSkillPoints(0);
    set_nextSkillPointThreshold(0);
    set_currentLevel(0);
    for (void (TLargePerkInformation::*setter)(const QString&) :
         {&TLargePerkInformation::set_currentLevelName, &TLargePerkInformation::set_perkName,
          &TLargePerkInformation::set_shortInformation, &TLargePerkInformation::set_detailedInformation,
          &TLargePerkInformation::set_largePerkHover})
        (this->*setter)(QString());
    blocker.unblock();
    Q_EMIT changed();
}

QHash<int, QByteArray> TPerkInfoModel::roleNames() const
{
    return {{LabelRole, "lable"}, {EffectRole, "effekt"}, {AdditionalInfoRole, "additionalInfo"}};
}

QVariant TPerkInfoModel::entryData(const TPerkInfo& row, int role) const
{
    switch (role) {
    case LabelRole: return row.label;
    case EffectRole: return row.effect;
    case AdditionalInfoRole: return row.additionalInfo;
    default: return {};
    }
}

std::vector<TPerkInfo> smallPerkSummary(const ::skillwheel::TSkillWheelModel* pWheel)
{
    if (pWheel == nullptr)
        return {};
    const auto group = static_cast<unsigned int>(pWheel->vocation);
    const int hitPointsAndMana = pWheel->getPointsOfStatKind(2);
    const int mitigationPoints = pWheel->getPointsOfStatKind(4);
    const float mitigation = static_cast<float>(mitigationPoints) * 0.03f;
    const QString mitigationText = QLocale(QLocale::English, QLocale::AnyCountry)
                                       .toString(mitigation, 'f', mitigation != 0.0f ? 2 : 0)
        + QLatin1Char('%');
    return {
        {qtTrId("hit_points"),
         plusMultiLength(marok::skillwheel::hitPointsGainFactor(group)
                         * (hitPointsAndMana + pWheel->getPointsOfStatKind(0))),
         QString()},
        {qtTrId("mana"),
         plusMultiLength(marok::skillwheel::manaGainFactor(group) * (hitPointsAndMana + pWheel->getPointsOfStatKind(1))),
         QString()},
        {qtTrId("capacity"),
         plusMultiLength(marok::skillwheel::capacityGainFactor(group) * pWheel->getPointsOfStatKind(3)), QString()},
        {marok::uihelpers::multiLengthText({qtTrId("mitigation_multiplier"), qtTrId("mitigation_multiplier_short")}),
         mitigationText, qtTrId("skill_wheel_dialog_mitigation_perk_info")},
    };
}

std::vector<TPerkInfo> largePerkSummary(const ::skillwheel::TSkillWheelModel* pWheel)
{
    if (pWheel == nullptr)
        return {};
    const ::skillwheel::TGridConfiguration& configuration = *pWheel->configuration;
    std::vector<TPerkInfo> rows;
    int bonus = 0;
    for (int quarter = 0; quarter < 4; ++quarter) {
        const int perk = configuration.getLargePerk(quarter, pWheel->vocation);
        int level = 0;
        for (int candidate = 0; candidate < 4; ++candidate) {
            if (configuration.getLargePerk(candidate, pWheel->vocation) == perk) {
                level = quarterLevel(*pWheel, candidate);
                break;
            }
        }
        rows.push_back({largePerkName(perk), largePerkLevelName(level), largePerkDescription(perk, level)});
        bonus += LEVEL_DAMAGE_AND_HEALING_BONUS[static_cast<std::size_t>(quarterLevel(*pWheel, quarter))];
    }
    std::sort(rows.begin(), rows.end(), byLabel);
    const QString info = extraDamageAndHealingInfo();
    const QString effect = QStringLiteral("+%1").arg(englishGrouped(bonus));
    rows.push_back({qtTrId("damage"), effect, info});
    rows.push_back({qtTrId("healing"), effect, info});
    return rows;
}

std::vector<TPerkInfo> mediumPerkSummary(const ::skillwheel::TSkillWheelModel* pWheel)
{
    if (pWheel == nullptr)
        return {};
    const ::skillwheel::TSkillWheelModel& wheel = *pWheel;
    const auto counted = [&wheel](int perk) { return wheel.countFullTilesOfType(perk) > 0; };
    const auto information = [&wheel](int perk) {
        return mediumPerkDescriptions(perk, wheel, true).join(QStringLiteral("<br>"));
    };

    std::vector<TPerkInfo> resistances;
    const char* const RESISTANCE_TYPES[] = {"damagetype_fire", "damagetype_energy", "damagetype_ice",
                                            "damagetype_earth"};
    for (int perk = 0; perk < 4; ++perk) {
        if (counted(perk))
            resistances.push_back({subentry(RESISTANCE_TYPES[perk]), mediumPerkSummaryEffect(perk, wheel), QString()});
    }
    if (counted(4)) {
        const QString effect = qtTrId("skill_wheel_dialog_perk_percent_bonus_effect_format")
                                   .arg(wheel.countFullTilesOfType(4));
        resistances.push_back({subentry("damagetype_holy"), effect, QString()});
        resistances.push_back({subentry("damagetype_death"), effect, QString()});
    }
    std::sort(resistances.begin(), resistances.end(), byLabel);
    if (!resistances.empty())
        resistances.insert(resistances.begin(),
                           {qtTrId("skill_wheel_dialog_resistance") + QLatin1Char(':'), QString(), QString()});

    std::vector<TPerkInfo> leeches;
    if (counted(5))
        leeches.push_back({qtTrId("mana_leech"), mediumPerkSummaryEffect(5, wheel), QString()});
    if (counted(6))
        leeches.push_back({qtTrId("life_leech"), mediumPerkSummaryEffect(6, wheel), QString()});
    std::sort(leeches.begin(), leeches.end(), byLabel);

    std::vector<TPerkInfo> augmentations;
    for (const int perk : augmentationPerks()) {
        if (counted(perk))
            augmentations.push_back({mediumPerkName(perk), mediumPerkSummaryEffect(perk, wheel), information(perk)});
    }
    std::sort(augmentations.begin(), augmentations.end(), byLabel);

    std::vector<TPerkInfo> others;
    for (const int perk : {7, 8, 9, 15, 16, 17, 28, 34, 35, 23}) {
        if (counted(perk))
            others.push_back({mediumPerkName(perk), mediumPerkSummaryEffect(perk, wheel), information(perk)});
    }
    std::sort(others.begin(), others.end(), byLabel);

    std::vector<TPerkInfo> rows = std::move(others);
    for (const auto* pGroup : {&augmentations, &resistances, &leeches})
        rows.insert(rows.end(), pGroup->begin(), pGroup->end());
    return rows;
}

}  // namespace marok::gamewindow
