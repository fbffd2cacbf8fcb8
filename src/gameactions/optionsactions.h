#pragma once

#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <set>
#include <utility>
#include <vector>

// The options: the options dialog, presets, hotkey sets and the exiva options.

// Who may locate the player with the exiva spell. The records belong to the exiva options, but
// live here so that the action carrying them needs nothing above this component.
namespace marok::exivaoptions {

struct TExivaOptionsSettings
{
    bool allowEveryone = false;
    bool allowGuild = false;
    bool allowParty = false;
    bool allowVIPs = false;
    bool allowCharacterWhitelist = false;
    bool allowGuildWhitelist = false;

    bool operator==(const TExivaOptionsSettings& other) const
    {
        return allowEveryone == other.allowEveryone && allowGuild == other.allowGuild && allowParty == other.allowParty
            && allowVIPs == other.allowVIPs && allowCharacterWhitelist == other.allowCharacterWhitelist
            && allowGuildWhitelist == other.allowGuildWhitelist;
    }
    bool operator!=(const TExivaOptionsSettings& other) const { return !(*this == other); }
};

struct TExivaOptionsWhitelists
{
    std::set<QString> characterWhitelist;
    std::set<QString> guildWhitelist;
};

// What the client asks the server to change in both whitelists, each list in ascending order.
struct TExivaWhitelistChanges
{
    std::vector<QString> addedCharacters;
    std::vector<QString> removedCharacters;
    std::vector<QString> addedGuilds;
    std::vector<QString> removedGuilds;
};

}  // namespace marok::exivaoptions

namespace marok::gameactions {

class TGameActionOpenOptionsMenuDialog : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 81;
    explicit TGameActionOpenOptionsMenuDialog(int page)
        : TGameActionSimple(TYPE_ID)
        , m_page(page)
    {
    }
    int getPage() const { return m_page; }

private:
    int m_page;
};

class TGameActionTryToSwitchHotkeySet : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 189;
    TGameActionTryToSwitchHotkeySet(QString hotkeySetName, int value)
        : TGameActionSimple(TYPE_ID)
        , m_hotkeySetName(std::move(hotkeySetName))
        , m_value(value)
    {
    }
    QString getHotkeySetName() const { return m_hotkeySetName; }
    int getValue() const { return m_value; }

private:
    QString m_hotkeySetName;
    int m_value;
};

class TGameActionSwitchClientOptions : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 210;
    explicit TGameActionSwitchClientOptions(quint32 preset)
        : TGameActionSimple(TYPE_ID)
        , m_preset(preset)
    {
    }
    quint32 getPreset() const { return m_preset; }

private:
    quint32 m_preset;
};

class TGameActionUpdateExivaOptions : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 262;
    TGameActionUpdateExivaOptions(marok::exivaoptions::TExivaOptionsSettings settings,
                                  marok::exivaoptions::TExivaOptionsWhitelists whitelists)
        : TGameActionSimple(TYPE_ID)
        , m_settings(settings)
        , m_whitelists(std::move(whitelists))
    {
    }
    const marok::exivaoptions::TExivaOptionsSettings& getSettings() const { return m_settings; }
    const marok::exivaoptions::TExivaOptionsWhitelists& getWhitelists() const { return m_whitelists; }

private:
    marok::exivaoptions::TExivaOptionsSettings m_settings;
    marok::exivaoptions::TExivaOptionsWhitelists m_whitelists;
};

}  // namespace marok::gameactions
