#include "cyclopedia/characterinfostorage.h"

#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"

namespace marok::cyclopedia {

TCharacterInfoStorage::TCharacterInfoStorage(TAchievementStorage::TStaticAchievementSource staticAchievements,
                                             QObject* pParent)
    : QObject(pParent)
    , m_pAchievements(std::make_shared<TAchievementStorage>(std::move(staticAchievements)))
{
    qRegisterMetaType<ECharacterInfoDataType>("marok::cyclopedia::ECharacterInfoDataType");
    qRegisterMetaType<ECharacterInfoErrorType>("marok::cyclopedia::ECharacterInfoErrorType");
}

TCharacterInfoStorage::~TCharacterInfoStorage() = default;

bool TCharacterInfoStorage::hasData(ECharacterInfoDataType page) const
{
    switch (page) {
    case CharacterInfoBaseInformation:
        return m_baseInformation.has_value();
    case CharacterInfoGeneralStatistics:
        return m_pGeneralStatistics != nullptr;
    case CharacterInfoCombatStatistics:
        return m_pCombatStatistics != nullptr;
    case CharacterInfoDeaths:
        return m_deaths.has_value();
    case CharacterInfoKills:
        return m_kills.has_value();
    case CharacterInfoAchievements:
        return m_pAchievements->isReceived();
    case CharacterInfoItems:
        return m_items.has_value();
    case CharacterInfoOutfitsMountsSummonSkins:
        return m_pOutfits != nullptr;
    case CharacterInfoStorePurchases:
        return m_pStorePurchases != nullptr;
    case CharacterInfoInspection:
        return m_inspection.has_value();
    case CharacterInfoTitles:
        return m_pTitles != nullptr;
    case CharacterInfoAccountInformation:
    case CharacterInfoSkillWheelInspection:
        // Asked for again every time the tab shows them.
        return false;
    }
    return false;
}

void TCharacterInfoStorage::clearPage(ECharacterInfoDataType page)
{
    switch (page) {
    case CharacterInfoBaseInformation:
        m_baseInformation.reset();
        break;
    case CharacterInfoGeneralStatistics:
        m_pGeneralStatistics.reset();
        break;
    case CharacterInfoCombatStatistics:
        m_pCombatStatistics.reset();
        break;
    case CharacterInfoDeaths:
        m_deaths.reset();
        break;
    case CharacterInfoKills:
        m_kills.reset();
        break;
    case CharacterInfoAchievements:
        m_pAchievements->clear();
        break;
    case CharacterInfoItems:
        m_items.reset();
        break;
    case CharacterInfoOutfitsMountsSummonSkins:
        m_pOutfits.reset();
        break;
    case CharacterInfoStorePurchases:
        m_pStorePurchases.reset();
        break;
    case CharacterInfoInspection:
        m_inspection.reset();
        break;
    case CharacterInfoAccountInformation:
    case CharacterInfoTitles:
    case CharacterInfoSkillWheelInspection:
        break;
    }
}

void TCharacterInfoStorage::clearData()
{
    for (int page = CharacterInfoBaseInformation; page <= CharacterInfoInspection; ++page)
        clearPage(static_cast<ECharacterInfoDataType>(page));
    m_pAccountInfos.reset();
    m_pTitles.reset();
    m_pagingNumbers = {1, 1, 1, 1};
}

void TCharacterInfoStorage::setGeneralStatistics(std::shared_ptr<TGeneralPlayerStatisticsProvider> pProvider)
{
    m_pGeneralStatistics = std::move(pProvider);
}

void TCharacterInfoStorage::setCombatStatistics(std::shared_ptr<TCombatPlayerStatisticsProvider> pProvider)
{
    m_pCombatStatistics = std::move(pProvider);
}

void TCharacterInfoStorage::setOutfitsMountsSummonSkins(TOutfitsMountsSummonSkinsStorage page)
{
    m_pOutfits = std::make_shared<TOutfitsMountsSummonSkinsStorage>(std::move(page));
}

void TCharacterInfoStorage::setStorePurchases(TStorePurchasesStorage page)
{
    m_pStorePurchases = std::make_shared<TStorePurchasesStorage>(std::move(page));
}

void TCharacterInfoStorage::setAccountInfos(TAccountInfosStorage page)
{
    m_pAccountInfos = std::make_shared<TAccountInfosStorage>(std::move(page));
}

void TCharacterInfoStorage::setTitles(TCharacterTitlesInfoStorage page)
{
    m_pTitles = std::make_shared<TCharacterTitlesInfoStorage>(std::move(page));
}

void TCharacterInfoStorage::setDeathsPaging(int currentPage, int pageCount)
{
    m_pagingNumbers[0] = currentPage;
    m_pagingNumbers[1] = pageCount;
}

void TCharacterInfoStorage::setKillsPaging(int currentPage, int pageCount)
{
    m_pagingNumbers[2] = currentPage;
    m_pagingNumbers[3] = pageCount;
}

}  // namespace marok::cyclopedia
