#include "chat/chatchannelstorage.h"

namespace marok::chat {

TChatChannelStorage::TChatChannelStorage(quint32 MaxChatBacklogLength,
                                         std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory,
                                         QObject* pParent)
    : QObject(pParent)
    , m_maxChatBacklogLength(MaxChatBacklogLength)
    , m_pClientChatEntryFactory(std::move(pClientChatEntryFactory))
{
}

TChatChannelStorage::~TChatChannelStorage() = default;

void TChatChannelStorage::onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

}  // namespace marok::chat
