#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::friends {

// The same values as the protocol's friend groups.
enum class EFriendGroup : qint32 {
    NoFriend = 0,
    Contact = 1,
    Friend = 2,
    CloseFriend = 3,
};

// A character as the friend system shows it; each row type keeps only some of the fields.
struct TFriendCharacterData
{
    bool isMainCharacter = false;
    quint32 accountID = 0;
    quint32 characterID = 0;
    QString characterName;
    bool isTournamentWinner = false;
    QString characterTitle;
    QString world;
    QString vocation;
    quint16 level = 0;
    quint16 outfitID = 0;
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    bool isOnline = false;

    bool operator==(const TFriendCharacterData& other) const;
    bool operator!=(const TFriendCharacterData& other) const { return !(*this == other); }
};

// A character of an account search result: the same record as a friend's character.
using TAccountCharacterListEntry = TFriendCharacterData;

struct TFriendListEntry
{
    TFriendCharacterData character;
    EFriendGroup friendGroup = EFriendGroup::NoFriend;

    bool operator==(const TFriendListEntry& other) const
    {
        return character == other.character && friendGroup == other.friendGroup;
    }
};

struct TFriendInviteEntry
{
    bool isMainCharacter = false;
    quint32 accountID = 0;
    quint32 characterID = 0;
    QString characterName;
    bool isTournamentWinner = false;
    QString characterTitle;
    QString inviterName;
    // Seconds since the Unix epoch.
    quint32 inviteDate = 0;

    bool operator==(const TFriendInviteEntry& other) const;
};

struct TFriendBlacklistEntry
{
    bool isMainCharacter = false;
    quint32 accountID = 0;
    quint32 characterID = 0;
    QString characterName;
    bool isTournamentWinner = false;
    // Seconds since the Unix epoch.
    quint32 blacklistDate = 0;

    bool operator==(const TFriendBlacklistEntry& other) const;
};

struct TFriendBadge
{
    quint32 badgeID = 0;
    QString badgeName;
    QString badgeDescription;
    bool isBadgeUnlocked = false;
    bool isBadgeVisible = false;

    bool operator==(const TFriendBadge& other) const;
};

struct TVisibilitySetting
{
    // An EFriendGroup value; kept as an integer as the configuration page passes it.
    qint32 friendGroup = 0;
    bool showCharacterInfo = false;
    bool showAccountInfo = false;
    bool allowInspect = false;

    bool operator==(const TVisibilitySetting& other) const;
};

// The friends storage's name for it.
using TFriendVisibilitySetting = TVisibilitySetting;

struct TFriendAccountSearchResult
{
    bool isOnline = false;
    bool isPremium = false;
    bool isFriendOrInvited = false;
    bool isOnBlacklist = false;
    bool showAccountInfo = false;
    bool hasMainCharacter = false;
    quint32 accountID = 0;
    // Seconds since the Unix epoch.
    quint32 lastGameLogin = 0;
    QString loyaltyTitle;
    std::vector<TFriendBadge> badges;
    std::vector<TAccountCharacterListEntry> characters;

    bool operator==(const TFriendAccountSearchResult& other) const;
};

}  // namespace marok::friends
