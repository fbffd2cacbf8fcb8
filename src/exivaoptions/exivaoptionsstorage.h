#pragma once

#include <QObject>
#include <QString>

#include "gameactions/optionsactions.h"

#include <set>

namespace marok::exivaoptions {

// Who may locate the player with the exiva spell, as the server last confirmed it.
class TExivaOptionsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TExivaOptionsStorage(QObject* pParent = nullptr);
    ~TExivaOptionsStorage() override;

    virtual bool getAllowEveryone() const { return m_allowEveryone; }
    // Stores a changed value and emits allowEveryoneChanged.
    virtual void setAllowEveryone(bool allowEveryone);
    virtual bool getAllowGuild() const { return m_allowGuild; }
    virtual bool getAllowParty() const { return m_allowParty; }
    virtual bool getAllowVIPs() const { return m_allowVIPs; }
    virtual bool getAllowCharacterWhitelist() const { return m_allowCharacterWhitelist; }
    virtual bool getAllowGuildWhitelist() const { return m_allowGuildWhitelist; }
    // Stores the five groups and emits allowedGroupsChanged once, unless none changed.
    virtual void setAllowedGroups(bool allowGuild, bool allowParty, bool allowVIPs, bool allowCharacterWhitelist,
                                  bool allowGuildWhitelist);
    // All six values, as the client sends them back.
    TExivaOptionsSettings getSettings() const;

    // Adding and removing names emit the list's signal when its size changed.
    virtual std::set<QString> getCharacterWhitelist() const { return m_characterWhitelist; }
    virtual void addToCharacterWhitelist(const std::set<QString>& names);
    virtual void removeFromCharacterWhitelist(const std::set<QString>& names);
    virtual std::set<QString> getGuildWhitelist() const { return m_guildWhitelist; }
    virtual void addToGuildWhitelist(const std::set<QString>& names);
    virtual void removeFromGuildWhitelist(const std::set<QString>& names);

Q_SIGNALS:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();

private:
    void addToWhitelist(std::set<QString>& whitelist, const std::set<QString>& names,
                        void (TExivaOptionsStorage::*changed)());
    void removeFromWhitelist(std::set<QString>& whitelist, const std::set<QString>& names,
                             void (TExivaOptionsStorage::*changed)());

    // Until the server says otherwise, the player's guild and party may locate the player.
    bool m_allowEveryone = false;
    bool m_allowGuild = true;
    bool m_allowParty = true;
    bool m_allowVIPs = false;
    bool m_allowCharacterWhitelist = false;
    bool m_allowGuildWhitelist = false;
    std::set<QString> m_characterWhitelist;
    std::set<QString> m_guildWhitelist;
};

}  // namespace marok::exivaoptions
