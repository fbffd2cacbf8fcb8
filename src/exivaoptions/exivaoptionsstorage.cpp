/*
 * Holds the confirmed exiva options and signals only real changes, so repeating a server update
 * stays silent. The everyone flag, the five group flags and the two whitelists each have their own
 * signal, and both whitelists share one pair of private helpers.
 */
#include "exivaoptions/exivaoptionsstorage.h"

namespace marok::exivaoptions {

TExivaOptionsStorage::TExivaOptionsStorage(QObject* pParent)
    : QObject(pParent)
{
}

TExivaOptionsStorage::~TExivaOptionsStorage() = default;

void TExivaOptionsStorage::setAllowEveryone(bool allowEveryone)
{
    if (allowEveryone == m_allowEveryone)
        return;
    m_allowEveryone = allowEveryone;
    Q_EMIT allowEveryoneChanged();
}

void TExivaOptionsStorage::setAllowedGroups(bool allowGuild, bool allowParty, bool allowVIPs,
                                            bool allowCharacterWhitelist, bool allowGuildWhitelist)
{
    if (allowGuild == m_allowGuild && allowParty == m_allowParty && allowVIPs == m_allowVIPs
        && allowCharacterWhitelist == m_allowCharacterWhitelist && allowGuildWhitelist == m_allowGuildWhitelist)
        return;
    // All five flags are stored before the signal, so a slot that reads them back sees one
    // consistent set.
    m_allowGuild = allowGuild;
    m_allowParty = allowParty;
    m_allowVIPs = allowVIPs;
    m_allowCharacterWhitelist = allowCharacterWhitelist;
    m_allowGuildWhitelist = allowGuildWhitelist;
    Q_EMIT allowedGroupsChanged();
}

TExivaOptionsSettings TExivaOptionsStorage::getSettings() const
{
    // The values go in by position and are all bool, so a swapped pair would still compile. Keep
    // the order in line with the struct.
    return TExivaOptionsSettings{getAllowEveryone(),           getAllowGuild(),         getAllowParty(), getAllowVIPs(),
                                 getAllowCharacterWhitelist(), getAllowGuildWhitelist()};
}

void TExivaOptionsStorage::addToCharacterWhitelist(const std::set<QString>& names)
{
    addToWhitelist(m_characterWhitelist, names, &TExivaOptionsStorage::characterWhitelistChanged);
}

void TExivaOptionsStorage::removeFromCharacterWhitelist(const std::set<QString>& names)
{
    removeFromWhitelist(m_characterWhitelist, names, &TExivaOptionsStorage::characterWhitelistChanged);
}

void TExivaOptionsStorage::addToGuildWhitelist(const std::set<QString>& names)
{
    addToWhitelist(m_guildWhitelist, names, &TExivaOptionsStorage::guildWhitelistChanged);
}

void TExivaOptionsStorage::removeFromGuildWhitelist(const std::set<QString>& names)
{
    removeFromWhitelist(m_guildWhitelist, names, &TExivaOptionsStorage::guildWhitelistChanged);
}

// The member pointer selects the signal to emit, which lets one routine serve both lists.
void TExivaOptionsStorage::addToWhitelist(std::set<QString>& whitelist, const std::set<QString>& names,
                                          void (TExivaOptionsStorage::*changed)())
{
    // Inserting can only grow a set, so comparing sizes is enough to detect a change. Adding {B,
    // C} to {A, B} goes from 2 to 3 and signals; adding {B} stays at 2 and does not.
    const std::size_t sizeBefore = whitelist.size();
    whitelist.insert(names.begin(), names.end());
    if (whitelist.size() != sizeBefore)
        Q_EMIT(this->*changed)();
}

void TExivaOptionsStorage::removeFromWhitelist(std::set<QString>& whitelist, const std::set<QString>& names,
                                               void (TExivaOptionsStorage::*changed)())
{
    const std::size_t sizeBefore = whitelist.size();
    // Erasing an absent name does nothing: removing {C} from {A, B} leaves the size at 2 and emits
    // no signal.
    for (const QString& name : names)
        whitelist.erase(name);
    if (whitelist.size() != sizeBefore)
        Q_EMIT(this->*changed)();
}

}  // namespace marok::exivaoptions
