/*
 * Converts the protocol messages of several character information pages into plain value structs
 * that keep no reference to the message. Each fromMessage starts from a default page and fills it
 * in one pass, with shared helpers for looks, colours and hireling jobs. Achievements take another
 * path: they are added one by one and completed from a static table that is fetched through a
 * callable.
 */
#include "cyclopedia/characterinfopages.h"

#include "protobuf/protocol/shared_character_info.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/shared_friends.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/protocolenumconversions.h"

#include <algorithm>

namespace marok::cyclopedia {

namespace characterinfopages {

namespace protocol = marok::protobuf::protocol;

// Serves as the source when none is given. The callable returns a reference, so the empty table
// has to be static to outlive the call.
const std::vector<TStaticAchievementData>& noStaticAchievements()
{
    static const std::vector<TStaticAchievementData> empty;
    return empty;
}

// Shared by outfits, mounts and summon skins. The conversion of the source can throw, in which
// case the whole page is lost and not just the one entry.
std::vector<TCharacterInfoLookData> looks(
    const google::protobuf::RepeatedPtrField<protocol::AvailableOutfitData>& entries, bool withAddons)
{
    std::vector<TCharacterInfoLookData> result;
    for (const auto& entry : entries) {
        TCharacterInfoLookData look;
        look.id = static_cast<quint16>(entry.type_id());
        look.name = QString::fromStdString(entry.name());
        look.storeOfferId = static_cast<int>(entry.store_offer_id());
        look.source = marok::protocol::outfitSourceConversion.toClient(entry.source());
        // Without add-ons the field is forced to 0, whatever the entry carries.
        look.addons = withAddons ? static_cast<quint8>(entry.addons()) : 0;
        result.push_back(std::move(look));
    }
    return result;
}

// The order is head, torso, legs, detail; readers of the array depend on these positions.
std::array<quint8, 4> colours(const protocol::OutfitColor& colour)
{
    return {static_cast<quint8>(colour.head()), static_cast<quint8>(colour.torso()), static_cast<quint8>(colour.legs()),
            static_cast<quint8>(colour.detail())};
}

QString hirelingJobText(int job)
{
    switch (job) {
    case 0:
        return qtTrId("charinfo_hireling_job_banker");
    case 1:
        return qtTrId("charinfo_hireling_job_trader");
    case 2:
        return qtTrId("charinfo_hireling_job_cook");
    case 3:
        return qtTrId("charinfo_hireling_job_steward");
    // An unknown job still yields a text, so the list of jobs keeps one entry for each job in the
    // message.
    default:
        return QString();
    }
}

}  // namespace characterinfopages

// Calling an empty std::function throws, so a missing source is replaced here and the other
// methods can call it unchecked.
TAchievementStorage::TAchievementStorage(TStaticAchievementSource staticAchievements)
    : m_staticAchievements(staticAchievements ? std::move(staticAchievements)
                                              : TStaticAchievementSource(&characterinfopages::noStaticAchievements))
{
}

void TAchievementStorage::addAchievement(TAchievementData achievement)
{
    if (!achievement.secret) {
        // The table is asked for on each call and not kept, so the record is completed from what
        // the source returns at that moment.
        const std::vector<TStaticAchievementData>& table = m_staticAchievements();
        // The binary search needs the table sorted ascending by id. It yields the first record
        // whose id is not smaller: with ids 1, 3 and 7, a search for 5 stops at 7 and one for 9 at
        // the end.
        const auto found = std::lower_bound(
            table.begin(), table.end(), achievement.id,
            [](const TStaticAchievementData& record, quint16 id) { return record.m_id < id; });
        // The end test must come first, since the end iterator may not be dereferenced; the id
        // test then rejects a mere neighbour such as 7 for 5.
        if (found != table.end() && found->m_id == achievement.id) {
            achievement.name = found->m_name;
            achievement.description = found->m_description;
            achievement.grade = found->m_grade;
        } else {
            achievement.name = achievement.description = qtTrId("dummy_unknown");
            achievement.grade = 1;
        }
    }
    // Duplicates are not filtered: an id added twice is listed twice, so clear the storage before
    // filling it again.
    m_achievements.push_back(std::move(achievement));
}

// A linear search, because the achievements lie in the order they were added and not by id.
bool TAchievementStorage::hasAchievement(quint16 id) const
{
    return std::any_of(m_achievements.begin(), m_achievements.end(),
                       [id](const TAchievementData& achievement) { return achievement.id == id; });
}

// Also takes back the received mark, so the page counts as missing again; the source of the static
// table stays.
void TAchievementStorage::clear()
{
    m_achievements.clear();
    m_achievementPoints = m_totalSecretAchievements = 0;
    m_received = false;
}

void TAchievementStorage::setTotals(quint16 achievementPoints, quint16 totalSecretAchievements)
{
    m_achievementPoints = achievementPoints;
    m_totalSecretAchievements = totalSecretAchievements;
}

TOutfitsMountsSummonSkinsStorage TOutfitsMountsSummonSkinsStorage::fromMessage(
    const marok::protobuf::protocol::CharacterInfoOutfitsMountsSummonSkins& message)
{
    TOutfitsMountsSummonSkinsStorage page;
    page.outfits = characterinfopages::looks(message.outfits(), true);
    page.outfitColors = characterinfopages::colours(message.outfit_colors());
    page.mounts = characterinfopages::looks(message.mounts(), false);
    page.mountColors = characterinfopages::colours(message.mount_colors());
    page.summonSkins = characterinfopages::looks(message.summon_skins(), false);
    return page;
}

TStorePurchasesStorage TStorePurchasesStorage::fromMessage(
    const marok::protobuf::protocol::CharacterInfoStorePurchases& message)
{
    TStorePurchasesStorage page;
    page.remainingStoreXpBoost = static_cast<int>(message.store_xp_boost_seconds());
    page.remainingDailyRewardXpBoost = static_cast<int>(message.daily_reward_xp_boost_seconds());
    // The braces fill TNameAndCount in the order of its members, as the similar lists below do
    // with their own records.
    for (const auto& blessing : message.character_info_store_blessing_details())
        page.storeBlessings.push_back({QString::fromStdString(blessing.name()), static_cast<int>(blessing.count())});
    page.preySlots = static_cast<quint8>(message.prey_slots());
    page.preyWildcards = static_cast<quint8>(message.prey_wildcards());
    page.collectionTokens = static_cast<quint8>(message.collection_tokens());
    page.hasCharmExpansion = message.has_charm_expansion();
    page.hirelings = static_cast<quint8>(message.hireling_count());
    for (const int job : message.hireling_jobs())
        page.hirelingJobs << characterinfopages::hirelingJobText(job);
    for (const auto& outfit : message.character_info_hireling_outfit_details())
        page.hirelingOutfits.push_back({QString::fromStdString(outfit.name()), static_cast<int>(outfit.count())});
    for (const auto& item : message.character_info_house_item_details()) {
        page.houseItems.push_back({static_cast<quint16>(item.type_id()), QString::fromStdString(item.name()),
                                   static_cast<int>(item.count())});
    }
    return page;
}

TAccountInfosStorage TAccountInfosStorage::fromMessage(
    const marok::protobuf::protocol::CharacterInfoAccountInfos& message)
{
    TAccountInfosStorage page;
    // Only a flag for the reader: the remaining fields and the badges are copied even when it is
    // false.
    page.canShowAccountInfos = message.can_show_account_infos();
    page.isOnline = message.is_online();
    page.isPremium = message.is_premium();
    page.loyaltyTitle = QString::fromStdString(message.loyalty_title());
    // The message fills only id and name of a badge here; the second text stays empty and both
    // flags are set to true.
    for (const auto& badge : message.account_badges())
        page.badges.push_back(
            {static_cast<int>(badge.badge_id()), QString::fromStdString(badge.badge_name()), QString(), true, true});
    return page;
}

TCharacterTitlesInfoStorage TCharacterTitlesInfoStorage::fromMessage(
    const marok::protobuf::protocol::CharacterInfoTitles& message)
{
    TCharacterTitlesInfoStorage page;
    page.currentTitle = static_cast<quint8>(message.current_title_id());
    for (const auto& title : message.character_titles()) {
        // Name and description, like the two flags, are neighbours of the same type, so swapping
        // them here or in TCharacterTitle would still compile and silently mix them up.
        page.titles.push_back({static_cast<quint8>(title.title_id()), QString::fromStdString(title.name()),
                               QString::fromStdString(title.description()), title.is_permanent(), title.is_unlocked()});
    }
    return page;
}

}  // namespace marok::cyclopedia
