#include "chat/textstorage.h"

namespace marok::chat {

TTextStorage::TTextStorage(std::shared_ptr<::shared::IClockService> pClockService, int MaximumNumberOfSpeechBubbles,
                           int TextMessageQueueLength, QObject* pParent)
    : QObject(pParent)
    , m_pClockService(std::move(pClockService))
    , m_maximumNumberOfSpeechBubbles(MaximumNumberOfSpeechBubbles)
    , m_textMessageQueueLength(TextMessageQueueLength)
{
}

TTextStorage::~TTextStorage() = default;

void TTextStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

void TTextStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::chat
