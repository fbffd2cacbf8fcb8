#include "gamewindow/cyclopedia/characterinfopagedata.h"

#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "shared/colors/colorpalette.h"
#include "shared/images/imageurls.h"
#include "uihelpers/texts.h"

#include <QVariantMap>

namespace marok::gamewindow {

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

TConcoctionQmlData::TConcoctionQmlData(int appearanceTypeID, QString name, qlonglong secondsRemaining,
                                       QObject* pParent)
    : QObject(pParent)
    , m_appearanceTypeID(appearanceTypeID)
    , m_name(std::move(name))
    , m_secondsRemaining(secondsRemaining)
{
}

TAccountInfoQmlData::TAccountInfoQmlData(const marok::cyclopedia::TAccountInfosStorage& page, QObject* pParent)
    : QObject(pParent)
    , m_canShowAccountInfos(page.canShowAccountInfos)
    , m_isOnline(page.isOnline)
    , m_isPremium(page.isPremium)
    , m_loyaltyTitle(page.loyaltyTitle)
{
    for (const auto& badge : page.badges)
        m_accountBadges.append(QVariantMap{{QStringLiteral("badgeID"), badge.id},
                                           {QStringLiteral("badgeName"), badge.name},
                                           {QStringLiteral("badgeIcon"),
                                            marok::shared::friendBadgeIconImageUrl(badge.id)}});
}

TCombatStatsQmlData::TCombatStatsQmlData(const marok::cyclopedia::TCombatPlayerStatisticsProvider& page,
                                         QObject* pParent)
    : QObject(pParent)
    , m_concoctionCount(static_cast<int>(page.getConcoctions().size()))
{
}

TDeathQmlData::TDeathQmlData(quint32 time, QString description, QObject* pParent)
    : QObject(pParent)
    , m_time(marok::uihelpers::dateTimeText(time, true))
    , m_description(std::move(description))
{
}

TKillQmlData::TKillQmlData(quint32 time, QString description, int status, QObject* pParent)
    : QObject(pParent)
    , m_time(marok::uihelpers::dateTimeText(time, true))
    , m_description(std::move(description))
    , m_status(status)
{
}

TStorePurchasesQmlData::TStorePurchasesQmlData(const marok::cyclopedia::TStorePurchasesStorage& page,
                                               QObject* pParent)
    : QObject(pParent)
    , m_remainingStoreXpBoost(page.remainingStoreXpBoost)
    , m_preySlots(page.preySlots)
    , m_preyWildcards(page.preyWildcards)
    , m_hirelings(page.hirelings)
    , m_hasCharmExpansion(page.hasCharmExpansion)
{
}

TCharacterTitlesInfoQmlData::TCharacterTitlesInfoQmlData(const marok::cyclopedia::TCharacterTitlesInfoStorage& page,
                                                         QObject* pParent)
    : QObject(pParent)
    , m_currentTitleId(page.currentTitle)
{
    for (const auto& title : page.titles) {
        if (title.id == page.currentTitle)
            m_currentTitleName = title.name;
        m_titles.append(QVariantMap{{QStringLiteral("id"), title.id},
                                    {QStringLiteral("name"), title.name},
                                    {QStringLiteral("description"), title.description},
                                    {QStringLiteral("isUnlocked"), title.isUnlocked}});
    }
}

void TAchievementInfoController::resetCriteria()
{
    if (m_sortingCriteria != Name) {
        m_sortingCriteria = Name;
        Q_EMIT sortingCriteriaChanged();
    }
    if (m_filterCriteria != Discovered) {
        m_filterCriteria = Discovered;
        Q_EMIT filterCriteriaChanged();
    }
}

}  // namespace marok::gamewindow
