/*
 * Compares the friend records by value. Each fieldsOf overload lists the fields of one type as a
 * tuple, and each equality operator here compares two such tuples, with the argument type choosing
 * the overload. A field added to a struct must also be added to its fieldsOf, or records differing
 * only there would count as equal.
 */
#include "friends/frienddata.h"

#include <tuple>

namespace marok::friends {

namespace {

// The tuple holds references, so no strings are copied, but it must not outlive the record it was
// made from.
auto fieldsOf(const TFriendCharacterData& data)
{
    // Online state takes part, so the same character before and after logging in compares unequal.
    return std::tie(data.isMainCharacter, data.accountID, data.characterID, data.characterName, data.isTournamentWinner,
                    data.characterTitle, data.world, data.vocation, data.level, data.outfitID, data.headColor,
                    data.torsoColor, data.legsColor, data.detailColor, data.addon1, data.addon2, data.isOnline);
}

auto fieldsOf(const TFriendInviteEntry& entry)
{
    return std::tie(entry.isMainCharacter, entry.accountID, entry.characterID, entry.characterName,
                    entry.isTournamentWinner, entry.characterTitle, entry.inviterName, entry.inviteDate);
}

auto fieldsOf(const TFriendBlacklistEntry& entry)
{
    return std::tie(entry.isMainCharacter, entry.accountID, entry.characterID, entry.characterName,
                    entry.isTournamentWinner, entry.blacklistDate);
}

auto fieldsOf(const TFriendBadge& badge)
{
    return std::tie(badge.badgeID, badge.badgeName, badge.badgeDescription, badge.isBadgeUnlocked,
                    badge.isBadgeVisible);
}

auto fieldsOf(const TVisibilitySetting& setting)
{
    return std::tie(setting.friendGroup, setting.showCharacterInfo, setting.showAccountInfo, setting.allowInspect);
}

// The badges and characters vectors compare element by element through their types' own operators,
// so the same rows in another order make two results unequal.
auto fieldsOf(const TFriendAccountSearchResult& result)
{
    return std::tie(result.isOnline, result.isPremium, result.isFriendOrInvited, result.isOnBlacklist,
                    result.showAccountInfo, result.hasMainCharacter, result.accountID, result.lastGameLogin,
                    result.loyaltyTitle, result.badges, result.characters);
}

}  // namespace

bool TFriendCharacterData::operator==(const TFriendCharacterData& other) const
{
    // Tuple comparison goes from left to right and stops at the first field that differs.
    return fieldsOf(*this) == fieldsOf(other);
}

bool TFriendInviteEntry::operator==(const TFriendInviteEntry& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

bool TFriendBlacklistEntry::operator==(const TFriendBlacklistEntry& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

bool TFriendBadge::operator==(const TFriendBadge& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

bool TVisibilitySetting::operator==(const TVisibilitySetting& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

bool TFriendAccountSearchResult::operator==(const TFriendAccountSearchResult& other) const
{
    return fieldsOf(*this) == fieldsOf(other);
}

}  // namespace marok::friends
