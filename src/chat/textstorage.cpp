/*
 * Keeps the map's texts and decides when each one ends. Setters and adders stamp or queue a text
 * with a duration derived from its length, except for the status line's fixed one, and
 * updateTexts() then ends, advances or removes texts as time passes. The info line and the two
 * message queues run on the time of the last update, kept in m_frameTime, while the status line
 * runs on the client's clock. Text spoken by others goes through mapLine() first, so both what is
 * shown and how long it lasts are bounded. An NPC's bubble has to be started before text can be
 * added to it.
 */
#include "chat/textstorage.h"

#include "chat/htmlformattinghelper.h"
#include "creatures/creature.h"
#include "shared/clock/clockservice.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace marok::chat {

namespace {

// Milliseconds, and the same for a text of any length, unlike the durations computed below.
constexpr qint64 STATUS_LINE_DURATION = 5000;
const QColor NPC_KEYWORD_COLOR(32, 160, 255);

const char* const INVALID_SUBSCRIPT = "invalid vector subscript";

// NPC texts are drawn as rich text: the server's text is escaped, and only the keyword braces
// become markup.
QString prepareNpcText(const QString& text)
{
    // Escaping has to come first: done after the replacements, it would escape the font tags as
    // well. It leaves braces alone, so they are still there to be replaced.
    QString prepared = text.toHtmlEscaped();
    prepared.replace(QLatin1Char('{'), HTML_FONT_OPEN.arg(NPC_KEYWORD_COLOR.name()));
    prepared.replace(QLatin1Char('}'), HTML_FONT_CLOSE);
    return prepared;
}

QString speakerText(const QString& speaker, const QString& text)
{
    // Both values go into one arg() call, which fills the places in a single pass. With chained
    // calls, a "%2" typed in the speaker's name would be taken for a place to fill.
    return QStringLiteral("%1:\n%2").arg(speaker, text);
}

// Another's line as the map shows it: on one line, and no longer than a chat text. A server's
// endless line would otherwise cover the map, and for as long as its length makes it last.
QString mapLine(const QString& text)
{
    QString line = text;
    // The pair is replaced before the single characters, so a Windows line end becomes one space
    // and not two.
    line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (line.size() <= TTextStorage::MAX_MAP_TEXT_LENGTH)
        return line;
    // One place is kept for the ellipsis: a text of 300 characters keeps 254 and ends up 255 long.
    // If the 254th is the first half of a surrogate pair, 253 are kept and the result is 254 long.
    int kept = TTextStorage::MAX_MAP_TEXT_LENGTH - 1;
    // Never half of a character beyond the first plane.
    if (line.at(kept - 1).isHighSurrogate())
        --kept;
    line.truncate(kept);
    line.append(QChar(0x2026));
    return line;
}

}  // namespace

// Both queues get the same length limit. The clock must not be null, since now() calls it
// unchecked.
TTextStorage::TTextStorage(std::shared_ptr<::shared::IClockService> pClockService, int MaximumNumberOfSpeechBubbles,
                           int TextMessageQueueLength, QObject* pParent)
    : QObject(pParent)
    , m_pClockService(std::move(pClockService))
    , m_maximumNumberOfSpeechBubbles(MaximumNumberOfSpeechBubbles)
    , m_textMessageQueueLength(TextMessageQueueLength)
    , m_beneathMiddle(TextMessageQueueLength)
    , m_privateMessages(TextMessageQueueLength)
{
}

TTextStorage::~TTextStorage() = default;

// Milliseconds: 20 characters last 20 * 50 + 3000 = 4000, and a line cut to 255 lasts 15750.
qint64 TTextStorage::getLineDuration(const QString& Text)
{
    return static_cast<qint64>(Text.size()) * 50 + 3000;
}

// Half the time of getLineDuration(): 20 characters last 20 * 25 + 1500 = 2000 ms.
qint64 TTextStorage::getPrivateMessageDuration(const QString& Text)
{
    return static_cast<qint64>(Text.size()) * 25 + 1500;
}

qint64 TTextStorage::getNpcTextDuration(const QString& Text)
{
    // Computed in 32 bits as the original timing does; texts are bounded by the wire's 16-bit
    // length, so the product cannot wrap.
    const quint32 scaled = static_cast<quint32>(Text.size()) * 4000u;
    // The shift divides by 256 and drops the fraction: 100 characters give 400000 / 256 = 1562, so
    // 5562 ms in all. An empty text still gets 4000.
    return static_cast<qint64>(scaled >> 8) + 4000;
}

// Only a weak reference is kept, so the storage does not keep the creature alive. Once it is gone,
// NPC bubbles are no longer dropped for distance.
void TTextStorage::onPlayerCreatureAddedToGameSession(std::weak_ptr<marok::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
}

void TTextStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    updateTexts(NextFramePredictedTimestamp);
}

qint64 TTextStorage::now() const
{
    return m_pClockService->currentTimestampMilliseconds();
}

void TTextStorage::updateTexts(qint64 now)
{
    // Stored for mapTime(), so that texts arriving between two updates start on the same clock
    // that will end them.
    m_frameTime = now;
    // The status line is the interface's: it keeps its time on the client's clock, which runs on
    // where the frames' time is a recording's (which stands still once the recording has ended).
    m_statusLine.updateVisibility(this->now());
    m_infoLine.updateVisibility(now);
    m_beneathMiddle.update(now);
    m_privateMessages.update(now);
    // Lines are updated before the empty bubbles are erased, so a bubble goes in the same update
    // in which its last line does.
    for (const auto& pBubble : m_speechBubbles)
        pBubble->updateLines(now);
    m_speechBubbles.erase(std::remove_if(m_speechBubbles.begin(), m_speechBubbles.end(),
                                         [](const auto& pBubble) { return pBubble->getLines().empty(); }),
                          m_speechBubbles.end());
    // Done before the NPC bubbles are updated, so the visibility it tests is the one left by the
    // previous update or added text. A bubble out of reach is thus removed before it can move on
    // to its next text.
    removeNpcBubblesOutOfReach();
    for (TNpcSpeechBubble& bubble : m_npcBubbles)
        bubble.update(now);
}

void TTextStorage::removeNpcBubblesOutOfReach()
{
    const auto pPlayer = m_pPlayerCreature.lock();
    if (!pPlayer)
        return;
    const marok::worldmap::TWorldMapCoordinate position = pPlayer->getPosition();
    m_npcBubbles.erase(std::remove_if(m_npcBubbles.begin(), m_npcBubbles.end(),
                                      [&position](const TNpcSpeechBubble& bubble) {
                                          const auto coordinate = bubble.getCoordinate();
                                          // Each axis is tested on its own and the limit itself is
                                          // still in reach: with the player at x = 100, a bubble
                                          // at 103 stays and one at 104 goes. A bubble that shows
                                          // no text at the moment is kept at any distance.
                                          return bubble.getCurrent().visible
                                              && (std::abs(coordinate.x - position.x) > NPC_BUBBLE_DISTANCE
                                                  || std::abs(coordinate.y - position.y) > NPC_BUBBLE_DISTANCE);
                                      }),
                       m_npcBubbles.end());
}

int TTextStorage::getMaxSpeechBubbleCount() const
{
    return m_maximumNumberOfSpeechBubbles;
}

// Ends the one text that started first among the info line, the two queues' current messages, the
// NPC bubbles' current texts and the front line of each speech bubble. The status line never takes
// part. With nothing to consider, the call does nothing.
void TTextStorage::clearOldestMessage()
{
    TTimedText* pOldest = nullptr;
    const auto consider = [&pOldest](TTimedText& candidate) {
        // The strict comparison lets the candidate looked at first win a tie, so the info line
        // goes before a queued message with the same start.
        if (!pOldest || candidate.startTime < pOldest->startTime)
            pOldest = &candidate;
    };
    if (m_infoLine.visible)
        consider(m_infoLine);
    if (m_beneathMiddle.getCurrent().visible)
        consider(m_beneathMiddle.getCurrent());
    if (m_privateMessages.getCurrent().visible)
        consider(m_privateMessages.getCurrent());
    for (TNpcSpeechBubble& bubble : m_npcBubbles) {
        if (bubble.getCurrent().visible)
            consider(bubble.getCurrent());
    }
    for (const auto& pBubble : m_speechBubbles) {
        if (!pBubble->getLines().empty())
            consider(pBubble->getLines().front());
    }
    // The pointer leads into the members and their containers, so nothing may be added or removed
    // between the search and this call. Clearing hides the text at once and zeroes its end time;
    // queues and bubbles move on only when they are next updated.
    if (pOldest)
        pOldest->clear();
}

qint64 TTextStorage::mapTime() const
{
    // Zero counts as a real frame time; only the initial -1 falls back to the clock.
    return m_frameTime >= 0 ? m_frameTime : now();
}

// Overwrites the text in place, so a new status or info line replaces the old one at once instead
// of waiting behind it. The end is exclusive: a start of 10000 with a duration of 5000 shows at
// 14999 and no longer at 15000.
void TTextStorage::setTimedText(TTimedText& timedText, const QString& Text, const QColor& Color,
                                bool ContainsColorCodings, qint64 Duration, qint64 start)
{
    timedText.text = Text;
    timedText.color = Color;
    timedText.containsColorCodings = ContainsColorCodings;
    timedText.startTime = start;
    timedText.endTime = start + Duration;
    timedText.visible = true;
}

bool TTextStorage::isStatusLineMessageVisible() const
{
    return m_statusLine.visible;
}

void TTextStorage::setStatusLineMessage(const QString& Text, const QColor& Color, bool ContainsColorCodings)
{
    // Starts on now(), the clock updateTexts() checks this line against; mapTime() could differ
    // from it in a playback.
    setTimedText(m_statusLine, Text, Color, ContainsColorCodings, STATUS_LINE_DURATION, now());
}

// The text outlives its display, because running out of time changes only the visible flag.
// Callers need isStatusLineMessageVisible() to know whether it shows; the info line works the same
// way.
QString TTextStorage::getStatusLineMessageText() const
{
    return m_statusLine.text;
}

QColor TTextStorage::getStatusLineMessageColor() const
{
    return m_statusLine.color;
}

bool TTextStorage::statusLineMessageContainsColorCodings() const
{
    return m_statusLine.containsColorCodings;
}

bool TTextStorage::isInfoMessageVisible() const
{
    return m_infoLine.visible;
}

void TTextStorage::setInfoMessage(const QString& Text, const QColor& Color, bool ContainsColorCodings)
{
    setTimedText(m_infoLine, Text, Color, ContainsColorCodings, getLineDuration(Text), mapTime());
}

QString TTextStorage::getInfoMessageText() const
{
    return m_infoLine.text;
}

QColor TTextStorage::getInfoMessageColor() const
{
    return m_infoLine.color;
}

bool TTextStorage::infoMessageContainsColorCodings() const
{
    return m_infoLine.containsColorCodings;
}

// push() gets a duration but no time; the time reaches the queue through update(). Updating right
// away lets the queue deal with the new text without waiting for the next frame.
void TTextStorage::pushMessage(TTextMessageQueue& queue, const QString& Text, qint64 Duration, const QColor& Color)
{
    queue.push(Text, Duration, Color);
    queue.update(mapTime());
}

bool TTextStorage::isBeneathMiddleMessageVisible() const
{
    return m_beneathMiddle.getCurrent().visible;
}

// The text goes in whole, without mapLine(), so line breaks stay and its length alone sets the
// duration.
void TTextStorage::addBeneathMiddleMessage(const QString& Text, const QColor& Color)
{
    pushMessage(m_beneathMiddle, Text, getLineDuration(Text), Color);
}

void TTextStorage::addSpeakerMessageBeneathMiddle(const QString& Speaker, const QString& Text, const QColor& Color)
{
    const QString line = mapLine(Text);
    // The duration counts the cut line and not the speaker's name, so a long name does not keep
    // the message up longer.
    pushMessage(m_beneathMiddle, speakerText(Speaker, line), getLineDuration(line), Color);
}

QString TTextStorage::getBeneathMiddleMessageText() const
{
    return m_beneathMiddle.getCurrent().text;
}

QColor TTextStorage::getBeneathMiddleMessageColor() const
{
    return m_beneathMiddle.getCurrent().color;
}

bool TTextStorage::isPrivateMessageVisible() const
{
    return m_privateMessages.getCurrent().visible;
}

void TTextStorage::addPrivateMessageText(const QString& Speaker, const QString& Text, const QColor& Color)
{
    const QString line = mapLine(Text);
    pushMessage(m_privateMessages, speakerText(Speaker, line), getPrivateMessageDuration(line), Color);
}

QString TTextStorage::getPrivateMessageText() const
{
    return m_privateMessages.getCurrent().text;
}

QColor TTextStorage::getPrivateMessageColor() const
{
    return m_privateMessages.getCurrent().color;
}

bool TTextStorage::hasSpeechBubbles() const
{
    return !m_speechBubbles.empty();
}

// Lines with the same speaker, volume, colour and coordinate share a bubble; a difference in any
// of them opens another. The limit matters only when a bubble is opened, and then the one that
// would end soonest makes room.
void TTextStorage::addSpeechBubbleLine(const QString& Speaker, ESpeechVolume Volume, const QString& Text,
                                       const QColor& Color, const marok::worldmap::TWorldMapCoordinate& Coordinate)
{
    auto found = std::find_if(m_speechBubbles.begin(), m_speechBubbles.end(),
                              [&](const auto& pBubble) { return pBubble->isFor(Speaker, Volume, Color, Coordinate); });
    std::shared_ptr<TPersonalizedSpeechBubble> pBubble;
    if (found != m_speechBubbles.end()) {
        pBubble = *found;
    } else {
        // The test for empty protects the erase: with a limit of zero and no bubbles,
        // min_element() would return end(), which must not be erased. Even with such a limit, one
        // bubble can therefore exist.
        if (!m_speechBubbles.empty() && static_cast<int>(m_speechBubbles.size()) >= m_maximumNumberOfSpeechBubbles) {
            m_speechBubbles.erase(std::min_element(m_speechBubbles.begin(), m_speechBubbles.end(),
                                                   [](const auto& pLeft, const auto& pRight) {
                                                       return pLeft->getLatestEndTime() < pRight->getLatestEndTime();
                                                   }));
        }
        pBubble = std::make_shared<TPersonalizedSpeechBubble>(Speaker, Volume, Color, Coordinate);
        m_speechBubbles.push_back(pBubble);
    }
    const QString line = mapLine(Text);
    pBubble->addLine(line, now(), getLineDuration(line));
}

int TTextStorage::getSpeechBubbleCount() const
{
    return static_cast<int>(m_speechBubbles.size());
}

// The caller shares ownership, so the bubble stays valid after the storage has dropped it.
std::shared_ptr<TPersonalizedSpeechBubble> TTextStorage::getSpeechBubble(int Index) const
{
    if (Index < 0 || Index >= getSpeechBubbleCount())
        throw std::out_of_range(INVALID_SUBSCRIPT);
    return m_speechBubbles[static_cast<std::size_t>(Index)];
}

bool TTextStorage::isAnyNpcSpeechBubbleVisible() const
{
    return std::any_of(m_npcBubbles.begin(), m_npcBubbles.end(),
                       [](const TNpcSpeechBubble& bubble) { return bubble.getCurrent().visible; });
}

void TTextStorage::startNpcSpeechBubble(const QString& NpcName, const QColor& Color,
                                        const marok::worldmap::TWorldMapCoordinate& Coordinate)
{
    auto found = std::find_if(m_npcBubbles.begin(), m_npcBubbles.end(),
                              [&NpcName](const TNpcSpeechBubble& bubble) { return bubble.getNpcName() == NpcName; });
    // The bubbles are ordered by their latest start, newest first. Starting C in A, B, C rotates
    // it to the front and gives C, A, B, with the others' order kept.
    if (found != m_npcBubbles.end())
        std::rotate(m_npcBubbles.begin(), found, found + 1);
    else
        m_npcBubbles.insert(m_npcBubbles.begin(), TNpcSpeechBubble());
    m_npcBubbles.front().reset(NpcName, Color, Coordinate);
    // Shrinking cuts from the back, so an eleventh NPC pushes out the one whose conversation was
    // started longest ago.
    if (m_npcBubbles.size() > static_cast<std::size_t>(MAX_NPC_SPEECH_BUBBLES))
        m_npcBubbles.resize(MAX_NPC_SPEECH_BUBBLES);
}

void TTextStorage::addNpcSpeechBubbleText(const QString& NpcName, const QString& Text)
{
    auto found = std::find_if(m_npcBubbles.begin(), m_npcBubbles.end(),
                              [&NpcName](const TNpcSpeechBubble& bubble) { return bubble.getNpcName() == NpcName; });
    // Text for an NPC without a bubble is dropped. That covers one never started, one pushed out
    // by newer ones and one the player walked away from.
    if (found == m_npcBubbles.end())
        return;
    const QString line = mapLine(Text);
    // The duration is taken from the line before it is prepared, so escapes and font tags do not
    // lengthen it.
    found->pushText(prepareNpcText(line), getNpcTextDuration(line));
    found->update(now());
}

int TTextStorage::getNpcSpeechBubbleCount() const
{
    return static_cast<int>(m_npcBubbles.size());
}

// The reference points into the vector. Starting an NPC bubble or updating the texts can move or
// remove elements, so it must not be kept across those calls.
const TNpcSpeechBubble& TTextStorage::getNpcSpeechBubble(int Index) const
{
    if (Index < 0 || Index >= getNpcSpeechBubbleCount())
        throw std::out_of_range(INVALID_SUBSCRIPT);
    return m_npcBubbles[static_cast<std::size_t>(Index)];
}

}  // namespace marok::chat
