/*
 * Keeps the lines of one speech bubble in the order they were added, the oldest at the front.
 * isFor tells whether a new line belongs to this bubble, addLine appends it, and updateLines has
 * to be called as time passes to let old lines go. Speaker, volume, colour, place and header are
 * set on construction, and no method changes them.
 */
#include "chat/personalizedspeechbubble.h"

namespace marok::chat {

namespace {

QString headerFor(ESpeechVolume volume, const QString& speaker)
{
    switch (volume) {
    case ESpeechVolume::WHISPER:
        return qtTrId("speech_bubble_volume_whisper").arg(speaker);
    case ESpeechVolume::SAY:
        return qtTrId("speech_bubble_volume_say").arg(speaker);
    case ESpeechVolume::YELL:
        return qtTrId("speech_bubble_volume_yell").arg(speaker);
    case ESpeechVolume::SPELL:
        return qtTrId("speech_bubble_volume_cast").arg(speaker);
    case ESpeechVolume::BARK:
        // A bark has no header, so its bubble gets an empty string.
        break;
    }
    return QString();
}

}  // namespace

TPersonalizedSpeechBubble::TPersonalizedSpeechBubble(const QString& Speaker, ESpeechVolume Volume, const QColor& Color,
                                                     const marok::worldmap::TWorldMapCoordinate& Coordinate)
    : m_speaker(Speaker)
    , m_volume(Volume)
    , m_color(Color)
    , m_coordinate(Coordinate)
    , m_header(headerFor(Volume, Speaker))
{
}

bool TPersonalizedSpeechBubble::isFor(const QString& Speaker, ESpeechVolume Volume, const QColor& Color,
                                      const marok::worldmap::TWorldMapCoordinate& Coordinate) const
{
    return m_speaker == Speaker && m_volume == Volume && m_color == Color && m_coordinate == Coordinate;
}

void TPersonalizedSpeechBubble::addLine(const QString& Text, qint64 startTime, qint64 Duration)
{
    TTimedText line;
    line.text = m_volume == ESpeechVolume::YELL ? Text.toUpper() : Text;
    line.color = m_color;
    line.startTime = startTime;
    line.endTime = startTime + Duration;
    line.visible = true;
    m_lines.push_back(std::move(line));
    // With ten lines held, an eleventh pushes out the oldest, even if that one is still showing.
    while (m_lines.size() > m_maxLines)
        m_lines.pop_front();
    // A later line can end sooner: 0 + 5000 followed by 1000 + 3000 leaves 5000.
    m_latestEndTime = std::max(m_latestEndTime, startTime + Duration);
}

void TPersonalizedSpeechBubble::updateLines(qint64 now)
{
    for (TTimedText& line : m_lines)
        line.updateVisibility(now);
    // Stops at the first visible line, so a hidden line behind it stays in the list with its flag
    // off.
    while (!m_lines.empty() && !m_lines.front().visible)
        m_lines.pop_front();
}

}  // namespace marok::chat
