#pragma once

#include "chat/timedtext.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <deque>

namespace marok::chat {

// Texts that show one after the other: the next pending one replaces the current one when that
// has run out. A finished text stays readable, only invisible, until it is replaced.
class TFleetingTextQueue
{
public:
    virtual ~TFleetingTextQueue() = default;

    virtual void push(const QString& Text, qint64 Duration, const QColor& Color);
    void update(qint64 now);

    const TTimedText& getCurrent() const { return m_current; }
    TTimedText& getCurrent() { return m_current; }
    int getPendingCount() const { return static_cast<int>(m_pending.size()); }

protected:
    struct TPendingText
    {
        QString text;
        qint64 duration;
        QColor color;
    };
    void appendPending(const QString& Text, qint64 Duration, const QColor& Color);
    void reset();

    std::deque<TPendingText> m_pending;
    TTimedText m_current;
};

// The queues of messages beneath the middle of the map and of private messages: a bounded
// backlog, and a longer first showing when nothing was on screen.
class TTextMessageQueue : public TFleetingTextQueue
{
public:
    explicit TTextMessageQueue(int MaxPending);

    void push(const QString& Text, qint64 Duration, const QColor& Color) override;

    int getMaxPending() const { return m_maxPending; }

private:
    int m_maxPending;
};

// The bubble of one NPC conversation; texts reach it only through the text storage.
class TNpcSpeechBubble : public TFleetingTextQueue
{
public:
    ~TNpcSpeechBubble() override = default;

    void push(const QString& Text, qint64 Duration, const QColor& Color) override;
    // The header and the current text as rich text.
    virtual QString getDisplayText() const;

    void reset(const QString& NpcName, const QColor& Color, const marok::worldmap::TWorldMapCoordinate& Coordinate);
    void pushText(const QString& Text, qint64 Duration);

    QString getNpcName() const { return m_npcName; }
    QString getHeader() const { return m_header; }
    QColor getColor() const { return m_color; }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }

private:
    QString m_npcName;
    QString m_header;
    QColor m_color;
    marok::worldmap::TWorldMapCoordinate m_coordinate;
};

}  // namespace marok::chat
