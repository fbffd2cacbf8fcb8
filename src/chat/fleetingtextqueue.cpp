#include "chat/fleetingtextqueue.h"

namespace marok::chat {

void TFleetingTextQueue::push(const QString& Text, qint64 Duration, const QColor& Color)
{
    appendPending(Text, Duration, Color);
}

void TFleetingTextQueue::appendPending(const QString& Text, qint64 Duration, const QColor& Color)
{
    m_pending.push_back(TPendingText{Text, Duration, Color});
}

void TFleetingTextQueue::update(qint64 now)
{
    m_current.updateVisibility(now);
    if (m_current.visible || m_pending.empty())
        return;
    TPendingText next = std::move(m_pending.front());
    m_pending.pop_front();
    m_current.text = std::move(next.text);
    m_current.startTime = now;
    m_current.endTime = now + next.duration;
    m_current.color = next.color;
    m_current.visible = true;
    m_current.containsColorCodings = false;
}

void TFleetingTextQueue::reset()
{
    m_pending.clear();
    m_current.text.clear();
    m_current.visible = false;
}

TTextMessageQueue::TTextMessageQueue(int MaxPending)
    : m_maxPending(MaxPending)
{
}

void TTextMessageQueue::push(const QString& Text, qint64 Duration, const QColor& Color)
{
    if (!m_pending.empty() && getPendingCount() >= m_maxPending)
        m_pending.pop_front();
    // With nothing on screen the first text is read from scratch, so it gets twice the time.
    appendPending(Text, m_current.visible ? Duration : Duration * 2, Color);
}

void TNpcSpeechBubble::push(const QString&, qint64, const QColor&) { }

QString TNpcSpeechBubble::getDisplayText() const
{
    // The texts are rich text already (escaped, with the keywords coloured); the header, with the
    // server's name of the NPC in it, is escaped here.
    return QStringLiteral("%1<br/>%2").arg(m_header.toHtmlEscaped(), m_current.text);
}

void TNpcSpeechBubble::reset(const QString& NpcName, const QColor& Color,
                             const marok::worldmap::TWorldMapCoordinate& Coordinate)
{
    m_npcName = NpcName;
    m_color = Color;
    m_coordinate = Coordinate;
    m_header = qtTrId("speech_npc_header").arg(NpcName);
    TFleetingTextQueue::reset();
}

void TNpcSpeechBubble::pushText(const QString& Text, qint64 Duration)
{
    appendPending(Text, Duration, m_color);
}

}  // namespace marok::chat
