/*
 * Keeps a blacklist and a whitelist of player names and decides from them, and from a handful of
 * switches, whether a chat message is dropped. Changes to a list go through putEntry and
 * sortByLowerName, so a name appears at most once whatever its case, and adding, removing or
 * replacing names then writes the permanent ones to the client options. The three blocking tests
 * let the whitelist, which can include the session's VIPs, win over the reason for blocking, and
 * pass their verdict through filtered, which announces a drop.
 */
#include "chat/whiteblacklist.h"

#include "config/clientoptions.h"
#include "creatures/vipstorage.h"
#include "creatures/vipstoragesource.h"

#include <algorithm>

namespace marok::chat {

namespace {

using TEntries = std::vector<TWhiteBlacklistEntry>;

std::vector<TWhiteBlacklistEntry>::const_iterator findName(const TEntries& entries, const QString& name)
{
    const QString nameLower = name.toLower();
    return std::find_if(entries.begin(), entries.end(),
                        [&nameLower](const TWhiteBlacklistEntry& entry) { return entry.name.toLower() == nameLower; });
}

bool holdsName(const TEntries& entries, const QString& name)
{
    return findName(entries, name) != entries.end();
}

// Erases and appends instead of overwriting, so the new spelling and the new permanent flag both
// win. With "Bob" listed, adding "BOB" leaves the single entry "BOB". The entry lands at the end,
// so the caller has to sort afterwards.
void putEntry(TEntries& entries, const TWhiteBlacklistEntry& entry)
{
    const auto found = findName(entries, entry.name);
    if (found != entries.end())
        entries.erase(found);
    entries.push_back(entry);
}

void sortByLowerName(TEntries& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TWhiteBlacklistEntry& left, const TWhiteBlacklistEntry& right) {
                         return left.name.toLower() < right.name.toLower();
                     });
}

// The source must not be the target itself, because the target is emptied first. Of names that
// differ only in case the last one stays: "Ann" followed by "ann" yields "ann".
void fillFrom(TEntries& entries, const TEntries& source)
{
    entries.clear();
    for (const TWhiteBlacklistEntry& entry : source)
        putEntry(entries, entry);
    sortByLowerName(entries);
}

TEntries permanentEntries(const std::vector<QString>& names)
{
    TEntries entries;
    for (const QString& name : names)
        if (!name.isEmpty())
            entries.push_back({name, true});
    return entries;
}

std::vector<QString> permanentNames(const TEntries& entries)
{
    std::vector<QString> names;
    for (const TWhiteBlacklistEntry& entry : entries)
        if (entry.permanent)
            names.push_back(entry.name);
    return names;
}

}  // namespace

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<marok::config::TClientOptions> pOptions, QObject* pParent)
    : QObject(pParent)
    , m_pOptions(std::move(pOptions))
{
}

TWhiteBlacklist::~TWhiteBlacklist() = default;

void TWhiteBlacklist::setGameSession(std::shared_ptr<marok::creatures::IVipStorageSource> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TWhiteBlacklist::addToBlacklist(const QString& name, bool permanent)
{
    putEntry(m_blacklist, {name, permanent});
    sortByLowerName(m_blacklist);
    saveToClientOptions();
}

void TWhiteBlacklist::removeFromBlacklist(const QString& name)
{
    const auto found = findName(m_blacklist, name);
    if (found == m_blacklist.end())
        return;
    m_blacklist.erase(found);
    saveToClientOptions();
}

std::vector<TWhiteBlacklistEntry> TWhiteBlacklist::getBlacklist() const
{
    return m_blacklist;
}

void TWhiteBlacklist::addToWhitelist(const QString& name, bool permanent)
{
    putEntry(m_whitelist, {name, permanent});
    sortByLowerName(m_whitelist);
    saveToClientOptions();
}

std::vector<TWhiteBlacklistEntry> TWhiteBlacklist::getWhitelist() const
{
    return m_whitelist;
}

void TWhiteBlacklist::setLists(const std::vector<TWhiteBlacklistEntry>& blacklist,
                               const std::vector<TWhiteBlacklistEntry>& whitelist)
{
    fillFrom(m_blacklist, blacklist);
    fillFrom(m_whitelist, whitelist);
    saveToClientOptions();
}

void TWhiteBlacklist::loadFromClientOptions()
{
    // Without options there is nothing to read, so both lists end up empty instead of keeping
    // their former names.
    if (!m_pOptions) {
        m_blacklist.clear();
        m_whitelist.clear();
        return;
    }
    const config::TWhiteBlacklistOptions& lists = m_pOptions->getWhiteBlacklistOptions();
    // fillFrom replaces the list, so a reload also drops the names that were added as not
    // permanent.
    fillFrom(m_blacklist, permanentEntries(lists.blacklistedNames));
    fillFrom(m_whitelist, permanentEntries(lists.whitelistedNames));
}

void TWhiteBlacklist::saveToClientOptions()
{
    if (!m_pOptions)
        return;
    config::TWhiteBlacklistOptions lists;
    lists.blacklistedNames = permanentNames(m_blacklist);
    lists.whitelistedNames = permanentNames(m_whitelist);
    m_pOptions->setWhiteBlacklistOptions(lists);
}

// The whitelist beats the blacklist here. The message mode plays no part in the verdict;
// isModeExempt answers that question separately.
bool TWhiteBlacklist::isBlocked(const QString& name)
{
    return filtered(m_filterEnabled && !isWhitelisted(name) && isBlacklisted(name));
}

// The blacklist is not consulted: a blacklisted name passes this test while the yell switch is
// off.
bool TWhiteBlacklist::isYellBlocked(const QString& name)
{
    return filtered(m_filterEnabled && m_blockAllYells && !isWhitelisted(name));
}

bool TWhiteBlacklist::isPrivateBlocked(const QString& name)
{
    return filtered(m_filterEnabled && m_blockAllPrivateMessages && !isWhitelisted(name));
}

bool TWhiteBlacklist::isBlacklisted(const QString& name) const
{
    return holdsName(m_blacklist, name);
}

bool TWhiteBlacklist::isWhitelisted(const QString& name) const
{
    // Switching the whitelist off also switches off the VIP exemption, since this return comes
    // before the VIP check.
    if (!m_whitelistEnabled)
        return false;
    if (holdsName(m_whitelist, name))
        return true;
    return m_vipsWhitelisted && isVip(name.toLower());
}

bool TWhiteBlacklist::isModeExempt(EChatmessageMode mode) const
{
    // A mode that is not named here counts as filterable, so a new exempt mode has to be added to
    // the cases.
    switch (mode) {
    case EChatmessageMode::NPC_FROM_START_BLOCK:
    case EChatmessageMode::NPC_FROM:
    case EChatmessageMode::GAMEMASTER_BROADCAST:
    case EChatmessageMode::GAMEMASTER_CHANNEL:
    case EChatmessageMode::GAMEMASTER_PRIVATE_FROM:
    case EChatmessageMode::BARK_LOW:
    case EChatmessageMode::BARK_LOUD:
    case EChatmessageMode::BARK_LOGGED:
        return true;
    default:
        return false;
    }
}

bool TWhiteBlacklist::isVip(const QString& nameLower) const
{
    // The locked pointer keeps the session alive for the length of this call; with no session
    // left, nobody counts as a VIP.
    const auto pGameSession = m_pGameSession.lock();
    if (!pGameSession)
        return false;
    const auto pVipStorage = pGameSession->getVipStorage();
    if (!pVipStorage)
        return false;
    return pVipStorage->hasVipNamedIgnoringCase(nameLower);
}

// Emitting here is a side effect of asking: testing the same dropped message twice announces it
// twice.
bool TWhiteBlacklist::filtered(bool drop)
{
    if (drop)
        Q_EMIT messageFiltered();
    return drop;
}

}  // namespace marok::chat
