/*
 * Takes shares in the chat channel and VIP storages at construction, while the white/black list
 * starts out empty and arrives later through its setter.
 */
#include "input/genericchatgameactionprovider.h"

namespace marok::input {

TGenericChatGameActionProvider::TGenericChatGameActionProvider(
    std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<marok::creatures::TVipStorage> pVipStorage)
    : m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pVipStorage(std::move(pVipStorage))
{
}

TGenericChatGameActionProvider::~TGenericChatGameActionProvider() = default;

void TGenericChatGameActionProvider::setWhiteBlacklist(std::shared_ptr<marok::chat::TWhiteBlacklist> pWhiteBlacklist)
{
    // Gives up the share in the previous list.
    m_pWhiteBlacklist = std::move(pWhiteBlacklist);
}

}  // namespace marok::input
