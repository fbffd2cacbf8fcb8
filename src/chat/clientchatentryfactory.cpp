#include "chat/clientchatentryfactory.h"

namespace marok::chat {

TClientChatEntryFactory::TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService,
                                                 QObject* pParent)
    : QObject(pParent)
    , m_pClockService(std::move(pClockService))
{
}

TClientChatEntryFactory::~TClientChatEntryFactory() = default;

}  // namespace marok::chat
