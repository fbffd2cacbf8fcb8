#pragma once

#include "chat/chatmessagemode.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::config {
class TClientOptions;
}
namespace marok::creatures {
class IVipStorageSource;
}

namespace marok::chat {

// One name of the white or black list. Only permanent names are saved; names ignored from the
// chat last until the application ends.
struct TWhiteBlacklistEntry
{
    QString name;
    bool permanent = true;
};

// The player's message filter: ignored names, never-filtered names and the switches that block
// every yell or private message of players who are not white-listed. Names compare
// case-insensitively (both lower-cased, then exactly); both lists stay sorted so. The names
// persist in the client options; the switches start afresh with every run.
class TWhiteBlacklist : public QObject
{
    Q_OBJECT

public:
    explicit TWhiteBlacklist(std::shared_ptr<marok::config::TClientOptions> pOptions, QObject* pParent = nullptr);
    ~TWhiteBlacklist() override;

    // The session's VIP list counts as white-listed while vipsWhitelisted is on. The list only
    // watches the session: the session holds the list through its chat handlers, so holding
    // it back would keep both alive past the client's end.
    virtual void setGameSession(std::shared_ptr<marok::creatures::IVipStorageSource> pGameSession);
    // Replaces an entry of the same name, so the latest spelling stays; saves.
    virtual void addToBlacklist(const QString& name, bool permanent);
    // Saves only when the name was listed.
    virtual void removeFromBlacklist(const QString& name);
    virtual std::vector<TWhiteBlacklistEntry> getBlacklist() const;
    virtual void addToWhitelist(const QString& name, bool permanent);
    virtual std::vector<TWhiteBlacklistEntry> getWhitelist() const;
    // Replaces both lists and saves once.
    virtual void setLists(const std::vector<TWhiteBlacklistEntry>& blacklist,
                          const std::vector<TWhiteBlacklistEntry>& whitelist);
    // Both lists from the options' names, every entry permanent; saves nothing.
    virtual void loadFromClientOptions();
    virtual void saveToClientOptions();
    // The three filter tests announce every message they drop with messageFiltered.
    virtual bool isBlocked(const QString& name);
    virtual bool isYellBlocked(const QString& name);
    virtual bool isPrivateBlocked(const QString& name);
    virtual bool isBlacklisted(const QString& name) const;
    virtual bool isWhitelisted(const QString& name) const;
    // Modes the black list never filters: NPC, gamemaster and bark texts.
    virtual bool isModeExempt(EChatmessageMode mode) const;
    virtual bool isFilterEnabled() const { return m_filterEnabled; }
    virtual void setFilterEnabled(bool enabled) { m_filterEnabled = enabled; }
    virtual bool isWhitelistEnabled() const { return m_whitelistEnabled; }
    virtual void setWhitelistEnabled(bool enabled) { m_whitelistEnabled = enabled; }
    virtual bool isBlockAllYells() const { return m_blockAllYells; }
    virtual void setBlockAllYells(bool block) { m_blockAllYells = block; }
    virtual bool isBlockAllPrivateMessages() const { return m_blockAllPrivateMessages; }
    virtual void setBlockAllPrivateMessages(bool block) { m_blockAllPrivateMessages = block; }
    virtual bool isVipsWhitelisted() const { return m_vipsWhitelisted; }
    virtual void setVipsWhitelisted(bool whitelisted) { m_vipsWhitelisted = whitelisted; }

Q_SIGNALS:
    // A message was kept from the player.
    void messageFiltered();

private:
    bool isVip(const QString& nameLower) const;
    // Emits messageFiltered when the message is dropped.
    bool filtered(bool drop);

    std::shared_ptr<marok::config::TClientOptions> m_pOptions;
    std::weak_ptr<marok::creatures::IVipStorageSource> m_pGameSession;
    std::vector<TWhiteBlacklistEntry> m_blacklist;
    std::vector<TWhiteBlacklistEntry> m_whitelist;
    bool m_filterEnabled = true;
    bool m_whitelistEnabled = true;
    bool m_blockAllYells = false;
    bool m_blockAllPrivateMessages = false;
    bool m_vipsWhitelisted = false;
};

}  // namespace marok::chat
