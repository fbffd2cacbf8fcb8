/*
 * Turns the data of a character's information pages into QObjects and list models that QML can
 * read. Small values are copied or formatted in the constructors, while the combat and store
 * objects keep a shared pointer to their page and read plain values from it on demand. Damage
 * types are converted once, during construction, and names and icons are later looked up from the
 * converted number. The text rules are plain functions in characterinfotexts that depend on
 * nothing but their arguments, and the getters call them. Grouped or decimal numbers go through
 * one English locale, so they read the same on every system.
 */
#include "gamewindow/cyclopedia/characterinfopagedata.h"

#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "friends/frienddata.h"
#include "game/damagetypenames.h"
#include "gamewindow/cyclopedia/accountbadgesmodel.h"
#include "protocol/protocolenumconversions.h"
#include "shared/colors/colorpalette.h"
#include "uihelpers/gameimageurls.h"
#include "uihelpers/texts.h"

#include <QLocale>
#include <QLoggingCategory>

#include <exception>

namespace marok::gamewindow {

// Everything is taken over by value, so the information may go away after construction. The colour
// indexes have a fixed order, 0 head, 1 torso, 2 legs and 3 detail; swapping two would recolour
// the figure without any error.
TCharacterBaseQmlInfo::TCharacterBaseQmlInfo(const marok::cyclopedia::TCharacterBaseInformation& information,
                                             QObject* pParent)
    : QObject(pParent)
    , m_name(information.name)
    , m_title(information.title)
    , m_vocation(information.vocation)
    , m_level(information.level)
    , m_outfitID(information.outfitId)
    , m_headColor(marok::shared::outfitColorFromIndex(information.colors[0]))
    , m_torsoColor(marok::shared::outfitColorFromIndex(information.colors[1]))
    , m_legsColor(marok::shared::outfitColorFromIndex(information.colors[2]))
    , m_detailColor(marok::shared::outfitColorFromIndex(information.colors[3]))
    , m_firstAddon(information.firstAddon)
    , m_secondAddon(information.secondAddon)
    , m_isTournamentCharacter(information.isTournamentCharacter)
    , m_isOwnCharacter(information.isOwnCharacter)
{
}

TConcoctionQmlData::TConcoctionQmlData(int appearanceTypeID, QString name, qlonglong secondsRemaining, QObject* pParent)
    : QObject(pParent)
    , m_appearanceTypeID(appearanceTypeID)
    , m_name(std::move(name))
    , m_secondsRemaining(secondsRemaining)
{
}

TSimpleNameAndCountModel::TSimpleNameAndCountModel(const std::vector<marok::cyclopedia::TNameAndCount>& rows,
                                                   QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    // Assigned without a model reset: during construction no view can be connected yet, so nobody
    // has to be told about the rows.
    m_rows = rows;
}

QHash<int, QByteArray> TSimpleNameAndCountModel::roleNames() const
{
    // QML delegates reach the values by these strings, so renaming one breaks them without a
    // compile error. The default Qt role names are not merged in.
    return {{NameRole, "name"}, {CountRole, "count"}};
}

QVariant TSimpleNameAndCountModel::entryData(const marok::cyclopedia::TNameAndCount& row, int role) const
{
    switch (role) {
    case NameRole:
        return row.name;
    case CountRole:
        return row.count;
    default:
        // A role without a case, Qt::DisplayRole among them, yields an invalid QVariant, which QML
        // sees as undefined.
        return {};
    }
}

THouseItemModel::THouseItemModel(const std::vector<marok::cyclopedia::THouseItem>& rows, QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    m_rows = rows;
}

QHash<int, QByteArray> THouseItemModel::roleNames() const
{
    return {{AppearanceTypeIdRole, "appearanceTypeID"}, {NameRole, "name"}, {CountRole, "count"}};
}

QVariant THouseItemModel::entryData(const marok::cyclopedia::THouseItem& row, int role) const
{
    switch (role) {
    case AppearanceTypeIdRole:
        // The cast makes the QVariant hold an int, the type TConcoctionQmlData also uses for its
        // appearanceTypeID.
        return int(row.appearanceTypeId);
    case NameRole:
        return row.name;
    case CountRole:
        return row.count;
    default:
        return {};
    }
}

TAccountInfoQmlData::TAccountInfoQmlData(const marok::cyclopedia::TAccountInfosStorage& page, QObject* pParent)
    : QObject(pParent)
    , m_canShowAccountInfos(page.canShowAccountInfos)
    , m_isOnline(page.isOnline)
    , m_isPremium(page.isPremium)
    , m_loyaltyTitle(page.loyaltyTitle)
    , m_pBadges(std::make_unique<TAccountBadgesModel>())
{
    // The badges model takes friend badges, so each badge of the page is rewritten as one, in the
    // page's order.
    std::vector<marok::friends::TFriendBadge> badges;
    for (const auto& badge : page.badges) {
        marok::friends::TFriendBadge row;
        row.badgeID = static_cast<quint32>(badge.id);
        row.badgeName = badge.name;
        // Being listed is enough: both flags are set for each badge without consulting the page
        // any further.
        row.isBadgeUnlocked = row.isBadgeVisible = true;
        badges.push_back(std::move(row));
    }
    // Handed over in one call after the loop; a page without badges passes an empty list.
    m_pBadges->setEntries(badges);
}

// Defaulted here because destroying the unique_ptr needs the complete TAccountBadgesModel, which
// the header only forward-declares.
TAccountInfoQmlData::~TAccountInfoQmlData() = default;

QObject* TAccountInfoQmlData::accountBadges() const
{
    // Ownership stays with m_pBadges, so the pointer is valid only as long as this object lives.
    return m_pBadges.get();
}

namespace characterinfopagehelpers {

// Carries the warning about unknown damage types and can be filtered by its name in Qt's logging
// rules.
Q_LOGGING_CATEGORY(characterInfoPageLog, "marok.gamewindow.characterinfo")

const QLocale& englishLocale()
{
    // Built on the first call and then shared by all callers; the returned reference stays valid
    // until the program's static objects are destroyed.
    static const QLocale locale(QLocale::English);
    return locale;
}

// The client's damage type of the page's; one the client does not know shows as physical.
int clientDamageType(int protocolDamageType)
{
    // This runs while a TCombatStatsQmlData is being constructed, so an exception leaving it would
    // cost the page all its combat values for the sake of one type.
    try {
        return marok::protocol::convertDamageType(protocolDamageType);
    } catch (const std::exception& error) {
        qCWarning(characterInfoPageLog) << "The combat statistics show unknown damage type" << protocolDamageType
                                        << "as physical:" << error.what();
        // The fallback passes through the same conversion, so callers get a client number here too
        // and never the protocol's. It counts on the physical type converting without an
        // exception.
        return marok::protocol::convertDamageType(marok::protobuf::protocol::TYPE_PHYSICAL);
    }
}

QUrl damageTypeIconUrl(int damageType)
{
    return QUrl(marok::shared::monsterResistIconUrl(damageType));
}

}  // namespace characterinfopagehelpers

using characterinfopagehelpers::clientDamageType;
using characterinfopagehelpers::damageTypeIconUrl;
using characterinfopagehelpers::englishLocale;

namespace characterinfotexts {

QString reductionPercentText(int percent)
{
    // Only %1 is a placeholder; the final percent sign has no digit after it and stays as text. A
    // negative number brings its own minus, so two formats are enough.
    return (percent >= 1 ? QStringLiteral("+%1%") : QStringLiteral("%1%")).arg(percent);
}

QString mitigationPercentText(double percent)
{
    // The comparison is exact: 0.001 is not zero and shows as "0.00%", while 7.256 is rounded to
    // "7.26%".
    return QStringLiteral("%1%").arg(englishLocale().toString(percent, 'f', percent == 0.0 ? 0 : 2));
}

QString blessingButtonColor(int current, int maximum)
{
    // Equality is tested first, which is why 0 of 0 does not fall through to grey. After it, 3 of
    // 7 gives gold and 0 of 7 grey.
    if (current == maximum)
        return QStringLiteral("green");
    return current > 0 ? QStringLiteral("gold") : QStringLiteral("grey");
}

QString killStatusTextId(int status)
{
    // The results are text ids, not finished texts, so whoever shows them still has to look them
    // up.
    switch (status) {
    case 0:
        return QStringLiteral("charinfo_kill_justified");
    case 1:
        return QStringLiteral("charinfo_kill_unjustified");
    case 2:
        return QStringLiteral("charinfo_kill_guildwar");
    case 3:
        return QStringLiteral("charinfo_kill_assisted");
    case 4:
        return QStringLiteral("charinfo_kill_arena");
    default:
        return QStringLiteral("dummy_unknown");
    }
}

}  // namespace characterinfotexts

TDamageReductionQmlData::TDamageReductionQmlData(int damageType, int reductionPercent, QObject* pParent)
    : QObject(pParent)
    , m_damageType(damageType)
    , m_reductionPercent(reductionPercent)
{
}

QString TDamageReductionQmlData::damageTypeName() const
{
    return marok::game::translatedDamageTypeName(m_damageType);
}

QString TDamageReductionQmlData::reductionPercentString() const
{
    return characterinfotexts::reductionPercentText(m_reductionPercent);
}

QUrl TDamageReductionQmlData::iconSource() const
{
    return damageTypeIconUrl(m_damageType);
}

// The page must not be null: the initialisers after m_pPage already read the statistics through
// it. Both damage types are converted even if no special conversion applies.
TCombatStatsQmlData::TCombatStatsQmlData(
    std::shared_ptr<const marok::cyclopedia::TCombatPlayerStatisticsProvider> pPage, QObject* pParent)
    : QObject(pParent)
    , m_pPage(std::move(pPage))
    , m_attackDamageType(clientDamageType(statistics().attack_damage_type()))
    , m_specialAttackDamageType(clientDamageType(statistics().special_attack_damage_type()))
{
    // Makes one object for each entry, in the page's order and without merging equal types.
    // Passing this as parent lets QObject delete them together with the page object.
    for (const auto& reduction : statistics().equipment_damage_reductions())
        m_damageReductions.append(new TDamageReductionQmlData(clientDamageType(reduction.damage_type()),
                                                              reduction.reduction_percent(), this));
}

TCombatStatsQmlData::~TCombatStatsQmlData() = default;

const marok::protobuf::protocol::CharacterInfoCombatStatistics& TCombatStatsQmlData::statistics() const
{
    return m_pPage->getStatistics();
}

QString TCombatStatsQmlData::attackValueString() const
{
    // The cast selects the 64-bit overload of toString. The locale groups the digits, so 12345
    // becomes "12,345".
    return englishLocale().toString(static_cast<qlonglong>(statistics().attack_value()));
}

QUrl TCombatStatsQmlData::attackTypeImageSource() const
{
    return damageTypeIconUrl(m_attackDamageType);
}

QString TCombatStatsQmlData::attackTypeName() const
{
    return marok::game::translatedDamageTypeName(m_attackDamageType);
}

bool TCombatStatsQmlData::hasSpecialAttackConversion() const
{
    // When this is false the special type still has a name and an icon, since neither getter looks
    // at the percentage.
    return statistics().special_attack_conversion_percent() > 0;
}

QString TCombatStatsQmlData::specialAttackConversionString() const
{
    // Plain arg with %1 uses no locale, so this number gets no digit grouping, unlike the attack
    // value.
    return QStringLiteral("%1%").arg(statistics().special_attack_conversion_percent());
}

QString TCombatStatsQmlData::specialAttackTypeName() const
{
    return marok::game::translatedDamageTypeName(m_specialAttackDamageType);
}

QUrl TCombatStatsQmlData::specialAttackTypeImageSource() const
{
    return damageTypeIconUrl(m_specialAttackDamageType);
}

QString TCombatStatsQmlData::defenseValueString() const
{
    return englishLocale().toString(static_cast<qlonglong>(statistics().defense_value()));
}

QString TCombatStatsQmlData::armorValueString() const
{
    return englishLocale().toString(static_cast<qlonglong>(statistics().armor_value()));
}

QString TCombatStatsQmlData::mitigationPercentString() const
{
    return characterinfotexts::mitigationPercentText(statistics().mitigation_percent());
}

int TCombatStatsQmlData::currentBlessings() const
{
    return static_cast<int>(statistics().current_blessings());
}

int TCombatStatsQmlData::maxBlessings() const
{
    return static_cast<int>(statistics().max_blessings());
}

QString TCombatStatsQmlData::blessingButtonColor() const
{
    return characterinfotexts::blessingButtonColor(currentBlessings(), maxBlessings());
}

// The time is turned into text once, here; the raw number is not kept, so QML cannot sort or
// reformat by it.
TDeathQmlData::TDeathQmlData(quint32 time, QString description, QObject* pParent)
    : QObject(pParent)
    , m_timestamp(marok::uihelpers::dateTimeText(time, true))
    , m_description(std::move(description))
{
}

TKillQmlData::TKillQmlData(quint32 time, QString description, int status, QObject* pParent)
    : QObject(pParent)
    , m_timestamp(marok::uihelpers::dateTimeText(time, true))
    , m_description(std::move(description))
    , m_status(status)
{
}

QString TKillQmlData::unjustified() const
{
    return characterinfotexts::killStatusTextId(m_status);
}

// The page must not be null. The parameter is empty after the move, so the models have to be
// filled through m_pPage. They get no QObject parent because the unique_ptr members own them.
TStorePurchasesQmlData::TStorePurchasesQmlData(std::shared_ptr<const marok::cyclopedia::TStorePurchasesStorage> pPage,
                                               QObject* pParent)
    : QObject(pParent)
    , m_pPage(std::move(pPage))
    , m_pBlessings(std::make_unique<TSimpleNameAndCountModel>(m_pPage->storeBlessings))
    , m_pHirelingOutfits(std::make_unique<TSimpleNameAndCountModel>(m_pPage->hirelingOutfits))
    , m_pHouseItems(std::make_unique<THouseItemModel>(m_pPage->houseItems))
{
}

TStorePurchasesQmlData::~TStorePurchasesQmlData() = default;

QString TStorePurchasesQmlData::remainingStoreXpBoost() const
{
    return marok::uihelpers::hourMinuteClockText(m_pPage->remainingStoreXpBoost);
}

QString TStorePurchasesQmlData::remainingDailyRewardXpBoost() const
{
    return marok::uihelpers::hourMinuteClockText(m_pPage->remainingDailyRewardXpBoost);
}

QObject* TStorePurchasesQmlData::storeBlessings() const
{
    return m_pBlessings.get();
}

QObject* TStorePurchasesQmlData::hirelingOutfits() const
{
    return m_pHirelingOutfits.get();
}

QObject* TStorePurchasesQmlData::houseItems() const
{
    return m_pHouseItems.get();
}

}  // namespace marok::gamewindow
