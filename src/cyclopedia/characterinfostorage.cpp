/*
 * Keeps the last received state of each character information page and tells whether a page is
 * there. Presence follows from the way a page is held: a filled optional, a non-null pointer or,
 * for achievements, a received mark. Setters replace a page as a whole, and clearing brings
 * hasData back to false for the pages it covers. The setters here emit no signal, so announcing a
 * change is up to the caller.
 */
#include "cyclopedia/characterinfostorage.h"

#include "cyclopedia/combatplayerstatisticsprovider.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"

namespace marok::cyclopedia {

TCharacterInfoStorage::TCharacterInfoStorage(TAchievementStorage::TStaticAchievementSource staticAchievements,
                                             QObject* pParent)
    : QObject(pParent)
    , m_pAchievements(std::make_shared<TAchievementStorage>(std::move(staticAchievements)))
{
    // Registered under the fully qualified names, so that queued connections can carry these enums
    // when a signal spells them that way.
    qRegisterMetaType<ECharacterInfoDataType>("marok::cyclopedia::ECharacterInfoDataType");
    qRegisterMetaType<ECharacterInfoErrorType>("marok::cyclopedia::ECharacterInfoErrorType");
}

TCharacterInfoStorage::~TCharacterInfoStorage() = default;

bool TCharacterInfoStorage::hasData(ECharacterInfoDataType page) const
{
    switch (page) {
    case CharacterInfoPageBaseInformation:
        return m_baseInformation.has_value();
    case CharacterInfoPageGeneralStatistics:
        return m_pGeneralStatistics != nullptr;
    case CharacterInfoPageCombatStatistics:
        return m_pCombatStatistics != nullptr;
    case CharacterInfoPageDeaths:
        return m_deaths.has_value();
    case CharacterInfoPageKills:
        return m_kills.has_value();
    case CharacterInfoPageAchievements:
        return m_pAchievements->isReceived();
    case CharacterInfoPageItems:
        return m_items.has_value();
    case CharacterInfoPageOutfitsMountsSummonSkins:
        return m_pOutfits != nullptr;
    case CharacterInfoPageStorePurchases:
        return m_pStorePurchases != nullptr;
    case CharacterInfoPageInspection:
        return m_inspection.has_value();
    case CharacterInfoPageTitles:
        return m_pTitles != nullptr;
    case CharacterInfoPageAccountInformation:
    case CharacterInfoPageSkillWheelInspection:
        // Asked for again every time the tab shows them.
        return false;
    }
    // Reached only by a value outside the enumeration, for instance a page number cast from an
    // int.
    return false;
}

void TCharacterInfoStorage::clearPage(ECharacterInfoDataType page)
{
    switch (page) {
    case CharacterInfoPageBaseInformation:
        m_baseInformation.reset();
        break;
    case CharacterInfoPageGeneralStatistics:
        m_pGeneralStatistics.reset();
        break;
    case CharacterInfoPageCombatStatistics:
        m_pCombatStatistics.reset();
        break;
    case CharacterInfoPageDeaths:
        m_deaths.reset();
        break;
    case CharacterInfoPageKills:
        m_kills.reset();
        break;
    case CharacterInfoPageAchievements:
        m_pAchievements->clear();
        break;
    case CharacterInfoPageItems:
        m_items.reset();
        break;
    case CharacterInfoPageOutfitsMountsSummonSkins:
        m_pOutfits.reset();
        break;
    case CharacterInfoPageStorePurchases:
        m_pStorePurchases.reset();
        break;
    case CharacterInfoPageInspection:
        m_inspection.reset();
        break;
    // Clearing one of these pages on its own changes nothing: titles stay present for hasData
    // until clearData drops them.
    case CharacterInfoPageAccountInformation:
    case CharacterInfoPageTitles:
    case CharacterInfoPageSkillWheelInspection:
        break;
    }
}

void TCharacterInfoStorage::clearData()
{
    // Relies on the pages being numbered without gaps from 0 to 9. Account information (10) and
    // titles (11) lie behind that range and are reset by hand below, and so must be any stored
    // page added after them.
    for (int page = CharacterInfoPageBaseInformation; page <= CharacterInfoPageInspection; ++page)
        clearPage(static_cast<ECharacterInfoDataType>(page));
    m_pAccountInfos.reset();
    m_pTitles.reset();
    // Current page and page count of the deaths, then the same pair for the kills; both start as
    // page 1 of 1.
    m_pagingNumbers = {1, 1, 1, 1};
}

// A null provider makes the page count as missing.
void TCharacterInfoStorage::setGeneralStatistics(std::shared_ptr<TGeneralPlayerStatisticsProvider> pProvider)
{
    m_pGeneralStatistics = std::move(pProvider);
}

void TCharacterInfoStorage::setCombatStatistics(std::shared_ptr<TCombatPlayerStatisticsProvider> pProvider)
{
    m_pCombatStatistics = std::move(pProvider);
}

// Creates a new object instead of overwriting the old one, so whoever still shares the previous
// page keeps it unchanged.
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

// Touches only the first pair: after a clear, page 2 of 5 gives 2, 5, 1, 1. The numbers are stored
// without a range check.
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
