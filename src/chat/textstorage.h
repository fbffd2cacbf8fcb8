#pragma once

#include "shared/clock/nextframeupdatable.h"

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreature;
}
namespace shared {
class IClockService;
}

namespace marok::chat {

// The texts shown on the map: speech bubbles and the two queues of on-screen messages. It
// needs the player's creature to tell its own bubbles apart.
class TTextStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    TTextStorage(std::shared_ptr<::shared::IClockService> pClockService, int MaximumNumberOfSpeechBubbles,
                 int TextMessageQueueLength, QObject* pParent = nullptr);
    ~TTextStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    int getMaximumNumberOfSpeechBubbles() const { return m_maximumNumberOfSpeechBubbles; }
    int getTextMessageQueueLength() const { return m_textMessageQueueLength; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

public Q_SLOTS:
    virtual void onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer);

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
    int m_maximumNumberOfSpeechBubbles;
    int m_textMessageQueueLength;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
};

}  // namespace marok::chat
