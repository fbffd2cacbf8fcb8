#pragma once

#include "cyclopedia/staticcontentinformation.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

namespace marok::protobuf::protocol {
class CharacterInfoAccountInfos;
class CharacterInfoOutfitsMountsSummonSkins;
class CharacterInfoStorePurchases;
class CharacterInfoTitles;
}  // namespace marok::protobuf::protocol

namespace marok::cyclopedia {

// The pages of the character information, numbered as the server numbers them.
enum ECharacterInfoDataType {
    CharacterInfoPageBaseInformation = 0,
    CharacterInfoPageGeneralStatistics = 1,
    CharacterInfoPageCombatStatistics = 2,
    CharacterInfoPageDeaths = 3,
    CharacterInfoPageKills = 4,
    CharacterInfoPageAchievements = 5,
    CharacterInfoPageItems = 6,
    CharacterInfoPageOutfitsMountsSummonSkins = 7,
    CharacterInfoPageStorePurchases = 8,
    CharacterInfoPageInspection = 9,
    CharacterInfoPageAccountInformation = 10,
    CharacterInfoPageTitles = 11,
    CharacterInfoPageSkillWheelInspection = 12,
};

// One achievement of the character; name, description and grade of a secret one are the
// server's, the others come from the static achievement table.
struct TAchievementData
{
    quint16 id = 0;
    int unlockTime = 0;
    bool secret = false;
    QString name;
    QString description;
    quint8 grade = 0;
};

// The achievements page, completed from the static achievement table.
class TAchievementStorage
{
public:
    using TStaticAchievementSource = std::function<const TStaticAchievementStorage&()>;

    // An empty table without a source.
    explicit TAchievementStorage(TStaticAchievementSource staticAchievements = {});

    // A record not marked secret takes name, description and grade from the table; an id the
    // table lacks reads as unknown with grade 1.
    void addAchievement(TAchievementData achievement);
    bool hasAchievement(quint16 id) const;
    void clear();

    void setTotals(quint16 achievementPoints, quint16 totalSecretAchievements);
    void setReceived(bool received) { m_received = received; }
    bool isReceived() const { return m_received; }
    quint16 getAchievementPoints() const { return m_achievementPoints; }
    quint16 getTotalSecretAchievements() const { return m_totalSecretAchievements; }
    const std::vector<TAchievementData>& getAchievements() const { return m_achievements; }
    // Every regular achievement there is, ascending by id.
    const TStaticAchievementStorage& getStaticAchievements() const { return m_staticAchievements(); }

private:
    TStaticAchievementSource m_staticAchievements;
    quint16 m_achievementPoints = 0;
    quint16 m_totalSecretAchievements = 0;
    std::vector<TAchievementData> m_achievements;
    bool m_received = false;
};

// An outfit, a mount or a summon skin of the outfits page. Source: 0 standard, 1 quest, 2 store.
struct TCharacterInfoLookData
{
    quint16 id = 0;
    QString name;
    int storeOfferId = 0;
    int source = 0;
    // Outfits only: bit 0 the first add-on, bit 1 the second.
    quint8 addons = 0;
};

// The three kinds of rows of the outfits page share one record.
using TCharacterInfoPlayerOutfitData = TCharacterInfoLookData;
using TCharacterInfoMountData = TCharacterInfoLookData;
using TCharacterInfoSummonSkinData = TCharacterInfoLookData;

// The outfits, mounts and summon skins page.
struct TOutfitsMountsSummonSkinsStorage
{
    // Throws std::runtime_error "unhandled enum value" for a source the client does not know.
    static TOutfitsMountsSummonSkinsStorage fromMessage(
        const marok::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& message);

    std::vector<TCharacterInfoPlayerOutfitData> outfits;
    std::array<quint8, 4> outfitColors{};
    std::vector<TCharacterInfoMountData> mounts;
    std::array<quint8, 4> mountColors{};
    std::vector<TCharacterInfoSummonSkinData> summonSkins;
};

// One kind of item the character owns, with how many of it lie in each place.
struct TItemInformation
{
    quint16 appearanceTypeId = 0;
    bool hasUpgradeTier = false;
    quint8 upgradeTier = 0;
    QString name;
    // The item price storage's value class, 1-based; 0 for none.
    int lootValueIndex = 0;
    int inventoryAmount = 0;
    int depotAmount = 0;
    int stashAmount = 0;
    int inboxAmount = 0;
    int storeInboxAmount = 0;
};

struct TNameAndCount
{
    QString name;
    int count = 0;
};

struct THouseItem
{
    quint16 appearanceTypeId = 0;
    QString name;
    int count = 0;
};

// The store purchases page.
struct TStorePurchasesStorage
{
    static TStorePurchasesStorage fromMessage(const marok::protobuf::protocol::CharacterInfoStorePurchases& message);

    // Seconds.
    int remainingStoreXpBoost = 0;
    int remainingDailyRewardXpBoost = 0;
    std::vector<TNameAndCount> storeBlessings;
    quint8 preySlots = 0;
    quint8 preyWildcards = 0;
    quint8 collectionTokens = 0;
    bool hasCharmExpansion = false;
    quint8 hirelings = 0;
    // Translated; an unknown job is an empty text.
    QStringList hirelingJobs;
    std::vector<TNameAndCount> hirelingOutfits;
    std::vector<THouseItem> houseItems;
};

struct TAccountBadge
{
    int id = 0;
    QString name;
    QString secondText;
    bool firstFlag = true;
    bool secondFlag = true;
};

// The account information page.
struct TAccountInfosStorage
{
    static TAccountInfosStorage fromMessage(const marok::protobuf::protocol::CharacterInfoAccountInfos& message);

    bool canShowAccountInfos = false;
    bool isOnline = false;
    bool isPremium = false;
    QString loyaltyTitle;
    std::vector<TAccountBadge> badges;
};

struct TCharacterTitle
{
    quint8 id = 0;
    QString name;
    QString description;
    bool isPermanent = false;
    bool isUnlocked = false;
};

// The titles page.
struct TCharacterTitlesInfoStorage
{
    static TCharacterTitlesInfoStorage fromMessage(const marok::protobuf::protocol::CharacterInfoTitles& message);

    quint8 currentTitle = 0;
    std::vector<TCharacterTitle> titles;
};

}  // namespace marok::cyclopedia
