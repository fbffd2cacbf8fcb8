#pragma once

#include "chat/chatmessagemode.h"
#include "chat/timedtext.h"
#include "shared/geometry/worldmapcoordinate.h"

#include <deque>

namespace marok::chat {

// The lines one speaker said at one place with one volume and colour; a move or another volume
// opens a new bubble.
class TPersonalizedSpeechBubble
{
public:
    static constexpr quint8 MAX_LINES = 10;

    TPersonalizedSpeechBubble(const QString& Speaker, ESpeechVolume Volume, const QColor& Color,
                              const marok::worldmap::TWorldMapCoordinate& Coordinate);

    bool isFor(const QString& Speaker, ESpeechVolume Volume, const QColor& Color,
               const marok::worldmap::TWorldMapCoordinate& Coordinate) const;
    void addLine(const QString& Text, qint64 startTime, qint64 Duration);
    // Lines drop out from the oldest end once they stop showing.
    void updateLines(qint64 now);

    QString getSpeaker() const { return m_speaker; }
    ESpeechVolume getVolume() const { return m_volume; }
    QColor getColor() const { return m_color; }
    marok::worldmap::TWorldMapCoordinate getCoordinate() const { return m_coordinate; }
    QString getHeader() const { return m_header; }
    const std::deque<TTimedText>& getLines() const { return m_lines; }
    std::deque<TTimedText>& getLines() { return m_lines; }
    qint64 getLatestEndTime() const { return m_latestEndTime; }

private:
    QString m_speaker;
    ESpeechVolume m_volume;
    QColor m_color;
    marok::worldmap::TWorldMapCoordinate m_coordinate;
    quint8 m_maxLines = MAX_LINES;
    QString m_header;
    std::deque<TTimedText> m_lines;
    qint64 m_latestEndTime = 0;
};

}  // namespace marok::chat
