/*
 * Turns premium feature numbers into translated texts and icon URLs. A raw number is range-checked
 * by toPremiumFeature; the enum value then serves both as index into the text table and as last
 * part of the icon URL. The base message fixes both strings at construction, while the renewal
 * reminder builds its text from the day count on each read. createPremiumMessages walks the whole
 * number range, so the table, the enum values and the icon numbering must stay in step.
 */
#include "game/premiummessage.h"

#include <stdexcept>

namespace marok::game {

namespace {

// Indexed by the numeric value of EPremiumFeature, so the order is part of the meaning:
// "premium_feature_areas" is 0 and "premium_feature_arena" is 15. The "dummy_unknown" entry holds
// index 14; removing it would shift each later text by one. The array bound rejects surplus
// entries at compile time, but a missing one would leave a null pointer at the end, so raise the
// maximum and add the text together.
const char* const TEXT_IDS[PREMIUM_FEATURE_MAXIMUM + 1] = {"premium_feature_areas",
                                                           "premium_feature_offlinetraining",
                                                           "premium_feature_spells",
                                                           "premium_feature_travel_by_boat",
                                                           "premium_feature_mounts",
                                                           "premium_feature_outfits",
                                                           "premium_feature_xp_boost",
                                                           "premium_feature_death_penalty",
                                                           "premium_feature_market",
                                                           "premium_feature_house",
                                                           "premium_feature_large_vip_list",
                                                           "premium_feature_depot",
                                                           "premium_feature_private_chat",
                                                           "premium_feature_promotion",
                                                           "dummy_unknown",
                                                           "premium_feature_arena",
                                                           "premium_feature_prey_slots",
                                                           "premium_feature_imbuing",
                                                           "premium_feature_daily_reward",
                                                           "premium_feature_analysers",
                                                           "premium_all_quests",
                                                           "premium_no_login_queue",
                                                           "premium_powerful_summons",
                                                           "premium_guild_management",
                                                           "premium_outfit_addons",
                                                           "premium_premium_only_worlds",
                                                           "premium_regenerate_faster",
                                                           "premium_loyalty_system",
                                                           "premium_track_more_items",
                                                           "premium_more_soul_points",
                                                           "premium_more_vip_groups",
                                                           "premium_track_more_quests",
                                                           "premium_refined_quick_loot",
                                                           "premium_more_charms",
                                                           "premium_stash",
                                                           "premium_tournament",
                                                           "premium_party_list",
                                                           "premium_secondary_battle_lists",
                                                           "premium_prey_hunting_task_slots",
                                                           "premium_use_team_finder",
                                                           "premium_use_skill_wheel"};

}  // namespace

// The checked way from a plain number to the enum. Both ends of the range are valid, 0 as well as
// PREMIUM_FEATURE_MAXIMUM; a number outside throws, so callers get no value that lacks a row in
// TEXT_IDS.
EPremiumFeature toPremiumFeature(int value)
{
    if (value < 0 || value > PREMIUM_FEATURE_MAXIMUM)
        throw std::runtime_error(QStringLiteral("EPremiumFeature %1 couldn't be converted").arg(value).toStdString());
    return static_cast<EPremiumFeature>(value);
}

TPremiumMessage::TPremiumMessage(EPremiumFeature type, bool largeIcons, QObject* pParent)
    : QObject(pParent)
    , m_type(type)
    , m_imageUrl(QStringLiteral("image://%1/%2")
                     .arg(largeIcons ? QStringLiteral("premium-icons-32x32") : QStringLiteral("premium-icons-20x20"))
                     .arg(static_cast<int>(type)))
{
    const int index = static_cast<int>(type);
    // A type above the table's end keeps an empty message instead of reading past the array. The
    // text is translated here once, so a translator installed later doesn't change it.
    if (index <= PREMIUM_FEATURE_MAXIMUM)
        m_message = qtTrId(TEXT_IDS[index]);
}

TPremiumMessage::~TPremiumMessage() = default;

TPremiumMessageRenewPremium::TPremiumMessageRenewPremium(bool largeIcons, QObject* pParent)
    : TPremiumMessage(EPremiumFeature::TRIGGER_RENEW_PREMIUM, largeIcons, pParent)
{
}

TPremiumMessageRenewPremium::~TPremiumMessageRenewPremium() = default;

// Replaces the base text, which was fixed at construction, because the day count can be set
// afterwards through setRemainingDays.
QString TPremiumMessageRenewPremium::message() const
{
    // Exactly 1 takes the singular text; 0, the count before any is set, takes the plural one just
    // as 2 does.
    return qtTrId(m_remainingDays == 1 ? "premium_time_expires" : "premium_time_expires_plural").arg(m_remainingDays);
}

std::map<quint8, std::shared_ptr<TPremiumMessage>> createPremiumMessages(bool largeIcons)
{
    std::map<quint8, std::shared_ptr<TPremiumMessage>> messages;
    // The counter is an int and is narrowed to the map's quint8 key only on insertion; the bound
    // is inclusive because the maximum is itself a feature.
    for (int value = 0; value <= PREMIUM_FEATURE_MAXIMUM; ++value) {
        const auto type = static_cast<EPremiumFeature>(value);
        // The renewal reminder needs its own class with a day count, so its number gets no key
        // here and a lookup must cope with that gap. The others are created without a QObject
        // parent, since the shared pointer owns them and a parent would delete them a second time.
        if (type != EPremiumFeature::TRIGGER_RENEW_PREMIUM)
            messages.emplace(static_cast<quint8>(value), std::make_shared<TPremiumMessage>(type, largeIcons));
    }
    return messages;
}

}  // namespace marok::game
