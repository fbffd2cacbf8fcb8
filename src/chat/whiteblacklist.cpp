#include "chat/whiteblacklist.h"

#include "config/clientoptions.h"

namespace marok::chat {

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<marok::config::TClientOptions> pOptions, QObject* pParent)
    : QObject(pParent)
    , m_pOptions(std::move(pOptions))
{
}

TWhiteBlacklist::~TWhiteBlacklist() = default;

void TWhiteBlacklist::loadFromOptions()
{
    m_whitelist.clear();
    m_blacklist.clear();
    if (!m_pOptions)
        return;
    const config::TWhiteBlacklistOptions& lists = m_pOptions->getWhiteBlacklistOptions();
    for (const QString& name : lists.whitelistedNames)
        m_whitelist.insert(name);
    for (const QString& name : lists.blacklistedNames)
        m_blacklist.insert(name);
}

}  // namespace marok::chat
