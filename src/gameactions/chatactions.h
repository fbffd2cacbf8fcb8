/*
 * Carries chat commands as small objects that hold data and do no work themselves. A receiver
 * tells them apart by the number from getType and then reads the getters of the matching class.
 * Classes derived directly from IGameAction implement getType themselves, while those derived from
 * TGameActionSimple hand their TYPE_ID to its constructor. The values are given at construction,
 * and the classes here declare no setters.
 */
#pragma once

#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// The chat's channels, input line, modes and ignore list. Actions that carry a chat channel
// identifier live beside it in the chat.

namespace marok::gameactions {

// Has no data; the type number is the whole request.
class TGameActionGetChatChannelList : public IGameAction
{
public:
    static constexpr int TYPE_ID = 42;
    int getType() const override { return TYPE_ID; }
};

// The chat-channel moderation actions name a player and the channel; each subclass is one id.
class TGameActionChatChannelModeration : public IGameAction
{
public:
    explicit TGameActionChatChannelModeration(QString playerName, quint16 channelId = 0)
        : m_playerName(std::move(playerName))
        , m_channelId(channelId)
    {
    }
    QString getPlayerName() const { return m_playerName; }
    quint16 getChannelId() const { return m_channelId; }

private:
    QString m_playerName;
    // 0 when the creator names no channel, so a receiver has to expect that value.
    quint16 m_channelId;
};

// Also the base of the private-channel invitation, so a cast to this class matches both 60 and 61;
// compare getType where the difference matters.
class TGameActionInvitePlayerToChatChannel : public TGameActionChatChannelModeration
{
public:
    static constexpr int TYPE_ID = 60;
    explicit TGameActionInvitePlayerToChatChannel(QString playerName, quint16 channelId = 0)
        : TGameActionChatChannelModeration(std::move(playerName), channelId)
    {
    }
    int getType() const override { return TYPE_ID; }
};

class TGameActionInvitePlayerToPrivateChatChannel : public TGameActionInvitePlayerToChatChannel
{
public:
    // Hides the inherited TYPE_ID of 60, so the constant depends on the class it is named through.
    static constexpr int TYPE_ID = 61;
    explicit TGameActionInvitePlayerToPrivateChatChannel(QString playerName, quint16 channelId = 0)
        : TGameActionInvitePlayerToChatChannel(std::move(playerName), channelId)
    {
    }
    // Without this override the object would report 60 and pass for the ordinary invitation.
    int getType() const override { return TYPE_ID; }
};

// A sibling of the invitations and not derived from them: a cast to the invitation class fails,
// while one to the moderation base gives the player and channel of either.
class TGameActionExcludePlayerFromChatChannel : public TGameActionChatChannelModeration
{
public:
    static constexpr int TYPE_ID = 62;
    explicit TGameActionExcludePlayerFromChatChannel(QString playerName, quint16 channelId = 0)
        : TGameActionChatChannelModeration(std::move(playerName), channelId)
    {
    }
    int getType() const override { return TYPE_ID; }
};

// Both flags are only passed along; whoever handles the action has to act on them.
class TGameActionSetCurrentChatChannelInputText : public IGameAction
{
public:
    static constexpr int TYPE_ID = 69;
    TGameActionSetCurrentChatChannelInputText(QString text, bool sendAutomatically, bool isSpell)
        : m_text(std::move(text))
        , m_sendAutomatically(sendAutomatically)
        , m_isSpell(isSpell)
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getText() const { return m_text; }
    bool isSendAutomatically() const { return m_sendAutomatically; }
    bool isSpell() const { return m_isSpell; }

private:
    QString m_text;
    bool m_sendAutomatically;
    bool m_isSpell;
};

// Ignoring, unignoring and recently traded have the same shape but share no base for the name, so
// each needs its own cast before getName can be called.
class TGameActionIgnoreName : public IGameAction
{
public:
    static constexpr int TYPE_ID = 161;
    explicit TGameActionIgnoreName(QString name)
        : m_name(std::move(name))
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getName() const { return m_name; }

private:
    QString m_name;
};

// The name is kept exactly as given, without trimming or a check for an empty string.
class TGameActionUnignoreName : public IGameAction
{
public:
    static constexpr int TYPE_ID = 162;
    explicit TGameActionUnignoreName(QString name)
        : m_name(std::move(name))
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getName() const { return m_name; }

private:
    QString m_name;
};

class TGameActionRecentlyTraded : public IGameAction
{
public:
    static constexpr int TYPE_ID = 163;
    explicit TGameActionRecentlyTraded(QString name)
        : m_name(std::move(name))
    {
    }
    int getType() const override { return TYPE_ID; }
    QString getName() const { return m_name; }

private:
    QString m_name;
};

// The creator supplies the type number, so one class can serve several actions. There is no
// TYPE_ID to compare with, and the number is not checked.
class TGameActionVisibleChatChannel : public IGameAction
{
public:
    TGameActionVisibleChatChannel(int typeId, quint32 visibleChannelId)
        : m_typeId(typeId)
        , m_visibleChannelId(visibleChannelId)
    {
    }
    int getType() const override { return m_typeId; }
    quint32 getVisibleChannelId() const { return m_visibleChannelId; }

private:
    int m_typeId;
    // 32 bits wide, unlike the 16-bit identifier of the moderation actions; passing it to one of
    // those would cut 65537 down to 1.
    quint32 m_visibleChannelId;
};

// Names no channel, so the handler must know which one is current when the action arrives.
class TGameActionCloseCurrentChatChannel : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 46;
    TGameActionCloseCurrentChatChannel()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// Holds no on or off value; the new state depends on the present one, and handling the action
// twice would undo the first toggle.
class TGameActionToggleServerLogSubscriptionInCurrentChatChannel : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 55;
    TGameActionToggleServerLogSubscriptionInCurrentChatChannel()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

// The direction lies in the type number alone: 107 for next, 108 for previous.
class TGameActionDisplayNextChatChannelTab : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 107;
    TGameActionDisplayNextChatChannelTab()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionDisplayPreviousChatChannelTab : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 108;
    TGameActionDisplayPreviousChatChannelTab()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionGetGuildMessage : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 167;
    TGameActionGetGuildMessage()
        : TGameActionSimple(TYPE_ID)
    {
    }
};

class TGameActionSwitchChatMode : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 230;
    // The mode is stored unchecked, so a receiver must cope with numbers it does not know.
    explicit TGameActionSwitchChatMode(int mode)
        : TGameActionSimple(TYPE_ID)
        , m_mode(mode)
    {
    }
    int getMode() const { return m_mode; }

private:
    int m_mode;
};

}  // namespace marok::gameactions
