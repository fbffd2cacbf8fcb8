/*
 * Keeps the pages of one character's information apart, so each can arrive, be replaced or be
 * cleared on its own. A page is held as an optional or as a shared pointer, and the emptiness of
 * that holder is what tells an absent page from one that arrived with nothing in it. The setters
 * written out here only store the value, so the code that fills a page has to emit infoUpdated
 * afterwards. Readers then fetch the page through its getter. The achievements are the exception:
 * they have no setter, and their object stays the same for the life of the storage.
 */
#pragma once

#include "cyclopedia/characterinfopages.h"
#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace marok::cyclopedia {

// Naming the two providers is enough here, because a shared pointer can be declared and passed
// around without the full type. Code that calls their methods has to include their own headers.
class TCombatPlayerStatisticsProvider;
class TGeneralPlayerStatisticsProvider;

// 0 none, 1 no data, 2 and 3 no permission for the summary or the inspection.
enum ECharacterInfoErrorType {
    CharacterInfoNoError = 0,
    CharacterInfoNoData = 1,
    CharacterInfoNoPermissionForSummary = 2,
    CharacterInfoNoPermissionForInspection = 3,
};

// The character page's head.
struct TCharacterBaseInformation
{
    QString name;
    QString title;
    QString vocation;
    quint16 level = 0;
    quint16 outfitId = 0;
    // The braces set all four colours to 0, so a default record holds no leftover values.
    std::array<quint8, 4> colors{};
    bool firstAddon = false;
    bool secondAddon = false;
    bool isTournamentCharacter = false;
    bool isOwnCharacter = false;
};

// The pages of character information of the character last asked about, one copy of each;
// all go when another character is asked for. The cyclopedia handler writes the pages and
// emits the signals.
class TCharacterInfoStorage : public QObject
{
    Q_OBJECT

public:
    // The achievement source has to come in here, since the achievement storage is held through a
    // const pointer and can't be set later.
    explicit TCharacterInfoStorage(TAchievementStorage::TStaticAchievementSource staticAchievements = {},
                                   QObject* pParent = nullptr);
    ~TCharacterInfoStorage() override;

    // Page 5 answers whether it arrived; pages 10 and 12 always answer false.
    bool hasData(ECharacterInfoDataType page) const;
    // Every page, and the paging numbers back to 1.
    void clearData();
    // One of the pages 0 to 9; the later ones stay.
    void clearPage(ECharacterInfoDataType page);

    // An empty record before the page arrived.
    TCharacterBaseInformation getBaseInformation() const
    {
        // Hands out a copy. An absent page and one with blank fields look the same in it, so a
        // caller that must tell them apart needs another check.
        return m_baseInformation.value_or(TCharacterBaseInformation{});
    }
    // Replaces the whole record, so fields the caller left at their defaults overwrite earlier
    // values.
    void setBaseInformation(TCharacterBaseInformation information) { m_baseInformation = std::move(information); }
    // Whoever keeps the returned pointer keeps that provider alive after the storage has moved on
    // to another one, and must ask again to see the newer figures.
    std::shared_ptr<TGeneralPlayerStatisticsProvider> getGeneralStatistics() const { return m_pGeneralStatistics; }
    void setGeneralStatistics(std::shared_ptr<TGeneralPlayerStatisticsProvider> pProvider);
    std::shared_ptr<TCombatPlayerStatisticsProvider> getCombatStatistics() const { return m_pCombatStatistics; }
    void setCombatStatistics(std::shared_ptr<TCombatPlayerStatisticsProvider> pProvider);
    const std::optional<std::vector<marok::protobuf::protocol::CharacterInfoDeath>>& getDeaths() const
    {
        // No value means the page has not been set; an empty list means it was set and holds no
        // deaths. The reference points into the storage, so its content changes with the next
        // setDeaths.
        return m_deaths;
    }
    void setDeaths(std::vector<marok::protobuf::protocol::CharacterInfoDeath> deaths) { m_deaths = std::move(deaths); }
    // The same distinction as for the deaths: an empty list still counts as a page that is there.
    const std::optional<std::vector<marok::protobuf::protocol::CharacterInfoKill>>& getKills() const { return m_kills; }
    void setKills(std::vector<marok::protobuf::protocol::CharacterInfoKill> kills) { m_kills = std::move(kills); }
    // New achievement data has to be written into the object behind this pointer, as the pointer
    // itself is never exchanged.
    const std::shared_ptr<TAchievementStorage>& getAchievements() const { return m_pAchievements; }
    const std::optional<marok::protobuf::protocol::CharacterInfoItemList>& getItems() const { return m_items; }
    void setItems(marok::protobuf::protocol::CharacterInfoItemList items) { m_items = std::move(items); }
    std::shared_ptr<TOutfitsMountsSummonSkinsStorage> getOutfitsMountsSummonSkins() const { return m_pOutfits; }
    void setOutfitsMountsSummonSkins(TOutfitsMountsSummonSkinsStorage page);
    std::shared_ptr<TStorePurchasesStorage> getStorePurchases() const { return m_pStorePurchases; }
    void setStorePurchases(TStorePurchasesStorage page);
    const std::optional<std::vector<marok::protobuf::protocol::InspectObjectInformation>>& getInspection() const
    {
        return m_inspection;
    }
    void setInspection(std::vector<marok::protobuf::protocol::InspectObjectInformation> inspection)
    {
        m_inspection = std::move(inspection);
    }
    std::shared_ptr<TAccountInfosStorage> getAccountInfos() const { return m_pAccountInfos; }
    void setAccountInfos(TAccountInfosStorage page);
    std::shared_ptr<TCharacterTitlesInfoStorage> getTitles() const { return m_pTitles; }
    void setTitles(TCharacterTitlesInfoStorage page);

    // The deaths' and the kills' current page and page count.
    static constexpr int PAGING_NUMBER_COUNT = 4;
    const std::array<int, PAGING_NUMBER_COUNT>& getPagingNumbers() const { return m_pagingNumbers; }
    void setDeathsPaging(int currentPage, int pageCount);
    void setKillsPaging(int currentPage, int pageCount);

Q_SIGNALS:
    // Carries the page's number and not its content, so the page must be stored before the signal
    // goes out, or receivers read the old one.
    void infoUpdated(marok::cyclopedia::ECharacterInfoDataType Page);
    void errorReceived(marok::cyclopedia::ECharacterInfoErrorType Error);

private:
    std::optional<TCharacterBaseInformation> m_baseInformation;
    std::shared_ptr<TGeneralPlayerStatisticsProvider> m_pGeneralStatistics;
    std::shared_ptr<TCombatPlayerStatisticsProvider> m_pCombatStatistics;
    std::optional<std::vector<marok::protobuf::protocol::CharacterInfoDeath>> m_deaths;
    std::optional<std::vector<marok::protobuf::protocol::CharacterInfoKill>> m_kills;
    // Const, so clearing has to empty the object and can't drop the pointer as it can for the
    // other pages.
    const std::shared_ptr<TAchievementStorage> m_pAchievements;
    std::optional<marok::protobuf::protocol::CharacterInfoItemList> m_items;
    std::shared_ptr<TOutfitsMountsSummonSkinsStorage> m_pOutfits;
    std::shared_ptr<TStorePurchasesStorage> m_pStorePurchases;
    std::optional<std::vector<marok::protobuf::protocol::InspectObjectInformation>> m_inspection;
    std::shared_ptr<TAccountInfosStorage> m_pAccountInfos;
    std::shared_ptr<TCharacterTitlesInfoStorage> m_pTitles;
    // Both lists start as page 1 of 1, so a pager has valid numbers to show before any reply.
    std::array<int, PAGING_NUMBER_COUNT> m_pagingNumbers{1, 1, 1, 1};
};

}  // namespace marok::cyclopedia

// Lets the enum travel in a QVariant. The macro specialises a Qt template and therefore has to
// stand outside the namespace.
Q_DECLARE_METATYPE(marok::cyclopedia::ECharacterInfoDataType)
Q_DECLARE_METATYPE(marok::cyclopedia::ECharacterInfoErrorType)
