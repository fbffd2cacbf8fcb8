#pragma once

#include "chat/chatmessagemode.h"
#include "chat/fleetingtextqueue.h"
#include "chat/personalizedspeechbubble.h"
#include "chat/timedtext.h"
#include "shared/clock/nextframeupdatable.h"

#include <QObject>

#include <memory>
#include <vector>

namespace marok::creatures {
class TCreature;
}
namespace shared {
class IClockService;
}

namespace marok::chat {

// The texts shown on the map: the status and info lines, the two queues of on-screen messages,
// speech bubbles and NPC conversation bubbles. It needs the player's creature to drop NPC
// bubbles the player walked away from. Its clock is the client's; the status line, a text of the
// interface, is timed by it alone, never by the time of the frame (a recording's in a playback).
class TTextStorage
    : public QObject
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    static constexpr int MAX_NPC_SPEECH_BUBBLES = 10;
    // Fields in x or y beyond which a talking NPC's bubble goes.
    static constexpr int NPC_BUBBLE_DISTANCE = 3;
    // The longest line of another's speech the map shows, the longest chat text a player can
    // type; a longer one is cut with an ellipsis.
    static constexpr int MAX_MAP_TEXT_LENGTH = 255;

    TTextStorage(std::shared_ptr<::shared::IClockService> pClockService, int MaximumNumberOfSpeechBubbles,
                 int TextMessageQueueLength, QObject* pParent = nullptr);
    ~TTextStorage() override;

    // The frame step of the renderer's updater.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }
    int getMaximumNumberOfSpeechBubbles() const { return m_maximumNumberOfSpeechBubbles; }
    int getTextMessageQueueLength() const { return m_textMessageQueueLength; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

    static qint64 getLineDuration(const QString& Text);
    static qint64 getPrivateMessageDuration(const QString& Text);
    static qint64 getNpcTextDuration(const QString& Text);

    virtual void updateTexts(qint64 now);
    virtual int getMaxSpeechBubbleCount() const;
    virtual void clearOldestMessage();
    virtual bool isStatusLineMessageVisible() const;
    virtual void setStatusLineMessage(const QString& Text, const QColor& Color, bool ContainsColorCodings);
    virtual QString getStatusLineMessageText() const;
    virtual QColor getStatusLineMessageColor() const;
    virtual bool statusLineMessageContainsColorCodings() const;
    virtual bool isInfoMessageVisible() const;
    virtual void setInfoMessage(const QString& Text, const QColor& Color, bool ContainsColorCodings);
    virtual QString getInfoMessageText() const;
    virtual QColor getInfoMessageColor() const;
    virtual bool infoMessageContainsColorCodings() const;
    virtual bool isBeneathMiddleMessageVisible() const;
    virtual void addBeneathMiddleMessage(const QString& Text, const QColor& Color);
    virtual void addSpeakerMessageBeneathMiddle(const QString& Speaker, const QString& Text, const QColor& Color);
    virtual QString getBeneathMiddleMessageText() const;
    virtual QColor getBeneathMiddleMessageColor() const;
    virtual bool isPrivateMessageVisible() const;
    virtual void addPrivateMessageText(const QString& Speaker, const QString& Text, const QColor& Color);
    virtual QString getPrivateMessageText() const;
    virtual QColor getPrivateMessageColor() const;
    virtual bool hasSpeechBubbles() const;
    virtual void addSpeechBubbleLine(const QString& Speaker, ESpeechVolume Volume, const QString& Text,
                                     const QColor& Color, const marok::worldmap::TWorldMapCoordinate& Coordinate);
    virtual int getSpeechBubbleCount() const;
    // Both getters throw std::out_of_range for an index outside the bubbles.
    virtual std::shared_ptr<TPersonalizedSpeechBubble> getSpeechBubble(int Index) const;
    virtual bool isAnyNpcSpeechBubbleVisible() const;
    virtual void startNpcSpeechBubble(const QString& NpcName, const QColor& Color,
                                      const marok::worldmap::TWorldMapCoordinate& Coordinate);
    virtual void addNpcSpeechBubbleText(const QString& NpcName, const QString& Text);
    virtual int getNpcSpeechBubbleCount() const;
    virtual const TNpcSpeechBubble& getNpcSpeechBubble(int Index) const;

public Q_SLOTS:
    virtual void onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer);

private:
    qint64 now() const;
    // A text on the map starts on the time its updates bring (a recording's in a playback), so that
    // its duration is counted on the clock that ends it; the client's clock before the first update.
    qint64 mapTime() const;
    void setTimedText(TTimedText& timedText, const QString& Text, const QColor& Color, bool ContainsColorCodings,
                      qint64 Duration, qint64 start);
    void pushMessage(TTextMessageQueue& queue, const QString& Text, qint64 Duration, const QColor& Color);
    void removeNpcBubblesOutOfReach();

    std::shared_ptr<::shared::IClockService> m_pClockService;
    // The time the last update brought, -1 before the first.
    qint64 m_frameTime = -1;
    int m_maximumNumberOfSpeechBubbles;
    int m_textMessageQueueLength;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
    TTimedText m_statusLine;
    TTimedText m_infoLine;
    TTextMessageQueue m_beneathMiddle;
    TTextMessageQueue m_privateMessages;
    std::vector<TNpcSpeechBubble> m_npcBubbles;
    std::vector<std::shared_ptr<TPersonalizedSpeechBubble>> m_speechBubbles;
};

}  // namespace marok::chat
