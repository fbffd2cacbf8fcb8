#pragma once

#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <set>
#include <utility>

// The options: the options dialog, presets, hotkey sets and the exiva options.

namespace marok::gameactions {

struct TExivaOptions
{
    quint32 flags = 0;
    quint16 version = 0;
    std::set<QString> characterWhitelist;
    std::set<QString> guildWhitelist;
};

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
    explicit TGameActionUpdateExivaOptions(TExivaOptions options)
        : TGameActionSimple(TYPE_ID)
        , m_flags(options.flags)
        , m_version(options.version)
        , m_characterWhitelist(std::move(options.characterWhitelist))
        , m_guildWhitelist(std::move(options.guildWhitelist))
    {
    }
    quint32 getFlags() const { return m_flags; }
    quint16 getVersion() const { return m_version; }
    std::set<QString> getCharacterWhitelist() const { return m_characterWhitelist; }
    std::set<QString> getGuildWhitelist() const { return m_guildWhitelist; }

private:
    quint32 m_flags;
    quint16 m_version;
    std::set<QString> m_characterWhitelist;
    std::set<QString> m_guildWhitelist;
};

}  // namespace marok::gameactions
