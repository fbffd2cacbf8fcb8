#include "chat/whiteblacklist.h"

namespace marok::chat {

TWhiteBlacklist::TWhiteBlacklist(std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pClientOptions(std::move(pClientOptions))
{
}

TWhiteBlacklist::~TWhiteBlacklist() = default;

}  // namespace marok::chat
