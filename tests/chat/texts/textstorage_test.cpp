/*
 * Drives a TTextStorage with a fake clock and checks how long chat texts show, which text gives
 * way when a limit is reached, and how texts are cut, escaped and coloured. Texts go in through
 * the add, set and start methods, time passes through updateTexts or update, and the getters then
 * tell what is left. The fixture's advance keeps the clock and the frames' time in step, while
 * tests that need the two apart move one without the other. The expiry tests take an end time as
 * exclusive: a text still shows one millisecond before it and is gone at it.
 */
#include "chat/textstorage.h"
#include "creatures/creature.h"
#include "main/fakeclock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>

namespace marok::chat {
namespace {

using marok::worldmap::TWorldMapCoordinate;

const QColor YELLOW(255, 255, 0);
// At 20 characters a line lasts 4000 ms and a private message 2000 ms, the figures the expiry
// tests count with.
const QString TWENTY_CHARACTERS = QStringLiteral("abcdefghijklmnopqrst");

// GoogleTest builds a new fixture for each test, so a test starts with an empty storage and the
// clock at 10000 ms.
class TTextStorageTest : public ::testing::Test
{
protected:
    qint64 now() const { return m_pClock->currentTimestampMilliseconds(); }
    void advance(qint64 milliseconds)
    {
        // The clock moves first, so that the update is given the new time and a text added
        // afterwards starts from the same moment.
        m_pClock->advanceMilliseconds(milliseconds);
        m_storage.updateTexts(now());
    }
    // Volume and colour are fixed here, so two calls can differ only by speaker, field and text.
    // The default text of two characters lasts 3100 ms.
    void say(const QString& speaker, const TWorldMapCoordinate& coordinate, const QString& text = QStringLiteral("hi"))
    {
        m_storage.addSpeechBubbleLine(speaker, ESpeechVolume::SAY, text, YELLOW, coordinate);
    }
    void placePlayerAt(const TWorldMapCoordinate& position)
    {
        m_pPlayer = std::make_shared<marok::creatures::TCreature>();
        m_pPlayer->setPosition(position);
        m_storage.onPlayerCreatureAddedToGameSession(m_pPlayer);
    }

    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(10000);
    // Must stay declared after m_pClock: members are initialised in declaration order, and the
    // storage is given the clock in its constructor.
    TTextStorage m_storage{m_pClock, 10, 9};
    std::shared_ptr<marok::creatures::TCreature> m_pPlayer;
};

TEST_F(TTextStorageTest, DurationsGrowWithTheTextLength)
{
    struct TCase
    {
        int length;
        qint64 line;
        qint64 privateMessage;
        qint64 npc;
    };
    // The rows follow three rules: a line lasts 3000 ms plus 50 per character, a private message
    // half of that, and an NPC text 4000 ms plus 1000 for every 64 characters, rounded down. For
    // 20 characters the last is 4000 + 20000 / 64 = 4312. The longest row shows that the durations
    // have no upper limit of their own.
    for (const TCase& row : {TCase{0, 3000, 1500, 4000}, TCase{20, 4000, 2000, 4312}, TCase{64, 6200, 3100, 5000},
                             TCase{65535, 3279750, 1639875, 1027984}}) {
        const QString text(row.length, QLatin1Char('x'));
        SCOPED_TRACE(row.length);
        EXPECT_EQ(TTextStorage::getLineDuration(text), row.line);
        EXPECT_EQ(TTextStorage::getPrivateMessageDuration(text), row.privateMessage);
        EXPECT_EQ(TTextStorage::getNpcTextDuration(text), row.npc);
    }
}

TEST_F(TTextStorageTest, SayLineOfTwentyCharactersShowsFourSeconds)
{
    say(QStringLiteral("Anna"), {100, 100, 7}, TWENTY_CHARACTERS);
    const auto pBubble = m_storage.getSpeechBubble(0);
    ASSERT_EQ(pBubble->getLines().size(), 1u);
    EXPECT_EQ(pBubble->getLines().front().endTime - pBubble->getLines().front().startTime, 4000);
    advance(3999);
    EXPECT_TRUE(m_storage.hasSpeechBubbles());
    // The bubble's only line ends at 4000 ms, and the update that drops the line removes the
    // emptied bubble with it.
    advance(1);
    EXPECT_FALSE(m_storage.hasSpeechBubbles());
}

TEST_F(TTextStorageTest, PrivateTextLastsTwiceAsLongWhenNothingShows)
{
    // Nothing shows yet, so the 2000 ms for 20 characters are doubled to 4000. The "Anna:" header
    // is part of the shown text but adds nothing to the time.
    m_storage.addPrivateMessageText(QStringLiteral("Anna"), TWENTY_CHARACTERS, YELLOW);
    EXPECT_EQ(m_storage.getPrivateMessageText(), QStringLiteral("Anna:\n") + TWENTY_CHARACTERS);
    advance(3999);
    EXPECT_TRUE(m_storage.isPrivateMessageVisible());
    // Added one millisecond before Anna's text ends, this one has to wait. It starts when she is
    // done and gets the plain 2000 ms, since it did not arrive on an empty display.
    m_storage.addPrivateMessageText(QStringLiteral("Bert"), TWENTY_CHARACTERS, YELLOW);
    advance(1);
    EXPECT_EQ(m_storage.getPrivateMessageText(), QStringLiteral("Bert:\n") + TWENTY_CHARACTERS);
    advance(1999);
    EXPECT_TRUE(m_storage.isPrivateMessageVisible());
    advance(1);
    EXPECT_FALSE(m_storage.isPrivateMessageVisible());
    // Expiry only ends the visibility; the last text can still be read, so callers have to ask
    // isPrivateMessageVisible before they draw it.
    EXPECT_EQ(m_storage.getPrivateMessageText(), QStringLiteral("Bert:\n") + TWENTY_CHARACTERS);
}

// In a playback the frames bring the recording's time, far from the client's clock: a message on
// the map is timed on the frames' time it is updated with, not started on the other clock.
TEST_F(TTextStorageTest, AMapMessageIsTimedOnTheFramesTimeItIsUpdatedWith)
{
    constexpr qint64 RECORDING_TIME = 16000;
    // The fixture's clock stays at 10000 throughout. This first update tells the storage the
    // frames' time, and the message added next starts from it.
    m_storage.updateTexts(RECORDING_TIME);
    m_storage.addBeneathMiddleMessage(TWENTY_CHARACTERS, YELLOW);
    // A message that finds nothing shown lasts twice its line duration, here 8000 ms, so it runs
    // from 16000 to 24000. Started on the fixture's clock it would have ended at 18000 and failed
    // the check at 23999.
    const qint64 shown = 2 * TTextStorage::getLineDuration(TWENTY_CHARACTERS);
    m_storage.updateTexts(RECORDING_TIME + 250);
    EXPECT_TRUE(m_storage.isBeneathMiddleMessageVisible());
    m_storage.updateTexts(RECORDING_TIME + shown - 1);
    EXPECT_TRUE(m_storage.isBeneathMiddleMessageVisible());
    m_storage.updateTexts(RECORDING_TIME + shown);
    EXPECT_FALSE(m_storage.isBeneathMiddleMessageVisible());

    // The info line, a text on the map too, the same way.
    m_storage.setInfoMessage(TWENTY_CHARACTERS, YELLOW, false);
    // The last update was at 24000, so the info line starts there. It gets the single line
    // duration of 4000 ms and is gone at 28000.
    const qint64 infoStart = RECORDING_TIME + shown;
    m_storage.updateTexts(infoStart + TTextStorage::getLineDuration(TWENTY_CHARACTERS) - 1);
    EXPECT_TRUE(m_storage.isInfoMessageVisible());
    m_storage.updateTexts(infoStart + TTextStorage::getLineDuration(TWENTY_CHARACTERS));
    EXPECT_FALSE(m_storage.isInfoMessageVisible());
}

TEST_F(TTextStorageTest, TenthPendingMessagePushesOutTheOldestPendingOne)
{
    m_storage.addBeneathMiddleMessage(QStringLiteral("shown"), YELLOW);
    // "shown" is on display and does not count as pending. The messages 1 to 9 fill the queue, and
    // 10 pushes out 1, leaving 2 to 10.
    for (int i = 1; i <= 10; ++i)
        m_storage.addBeneathMiddleMessage(QString::number(i), YELLOW);
    EXPECT_EQ(m_storage.getBeneathMiddleMessageText(), QStringLiteral("shown"));
    // Five characters make 3250 ms, doubled to 6500 because the message started on an empty
    // display.
    advance(TTextStorage::getLineDuration(QStringLiteral("shown")) * 2);
    EXPECT_EQ(m_storage.getBeneathMiddleMessageText(), QStringLiteral("2"));
}

// A line of another's speech on the map is no longer than a chat text, which a player types:
// a server's endless line would cover the map for an hour. It is cut with an ellipsis, is timed
// by what is shown, and its line breaks stand between words.
TEST_F(TTextStorageTest, AnotherSpeakersEndlessLineIsCutToAChatTextsLength)
{
    // The line break of two characters has to become a single space, which makes "a b" out of the
    // first four characters.
    const QString endless = QStringLiteral("a\r\nb") + QString(65000, QLatin1Char('x'));
    // Three characters for "a b", MAX_MAP_TEXT_LENGTH - 4 times x and one ellipsis add up to
    // exactly the limit, so the ellipsis counts towards it.
    const QString shown = QStringLiteral("a b") + QString(TTextStorage::MAX_MAP_TEXT_LENGTH - 4, QLatin1Char('x'))
        + QChar(0x2026);
    ASSERT_EQ(shown.size(), TTextStorage::MAX_MAP_TEXT_LENGTH);
    // The header comes on top of the limit: only the spoken text is cut, not the speaker's name.
    const QString anna = QStringLiteral("Anna:\n");
    struct TCase
    {
        const char* name;
        std::function<void()> add;
        std::function<QString()> shown;
        // Left empty in rows that check the text alone; their expectedDuration is then not read.
        std::function<qint64()> duration;
        QString expected;
        qint64 expectedDuration;
    };
    const TCase cases[] = {{"SpeechBubbleLine",
                            [&] {
                                say(QStringLiteral("Anna"), {1, 2, 7}, endless);
                            },
                            [&] { return m_storage.getSpeechBubble(0)->getLines().back().text; },
                            [&] {
                                const auto& line = m_storage.getSpeechBubble(0)->getLines().back();
                                return line.endTime - line.startTime;
                            },
                            shown, TTextStorage::getLineDuration(shown)},
                           {"NpcBubbleText",
                            [&] {
                                m_storage.startNpcSpeechBubble(QStringLiteral("Orvel"), YELLOW, {1, 2, 7});
                                m_storage.addNpcSpeechBubbleText(QStringLiteral("Orvel"), endless);
                            },
                            [&] { return m_storage.getNpcSpeechBubble(0).getCurrent().text; },
                            [&] {
                                const auto& text = m_storage.getNpcSpeechBubble(0).getCurrent();
                                return text.endTime - text.startTime;
                            },
                            shown, TTextStorage::getNpcTextDuration(shown)},
                           {"PrivateMessage",
                            [&] { m_storage.addPrivateMessageText(QStringLiteral("Anna"), endless, YELLOW); },
                            [&] { return m_storage.getPrivateMessageText(); }, nullptr, anna + shown, 0},
                           {"SpeakerMessageBeneathTheMiddle",
                            [&] { m_storage.addSpeakerMessageBeneathMiddle(QStringLiteral("Anna"), endless, YELLOW); },
                            [&] { return m_storage.getBeneathMiddleMessageText(); }, nullptr, anna + shown, 0}};
    for (const TCase& row : cases) {
        SCOPED_TRACE(row.name);
        // The rows share the fixture's storage, so the bubble made by the first row is still there
        // after the loop.
        row.add();
        EXPECT_EQ(row.shown(), row.expected);
        if (row.duration)
            EXPECT_EQ(row.duration(), row.expectedDuration);
    }
    // What a player may type is shown whole.
    const QString typed(TTextStorage::MAX_MAP_TEXT_LENGTH, QLatin1Char('y'));
    // A text of exactly the limit keeps its last character and gets no ellipsis. Anna's bubble
    // from the first row is at index 0, which puts Bert's at 1.
    say(QStringLiteral("Bert"), {3, 2, 7}, typed);
    EXPECT_EQ(m_storage.getSpeechBubble(1)->getLines().back().text, typed);
}

TEST_F(TTextStorageTest, ElevenLinesOfOneSpeakerKeepTheNewestTen)
{
    for (int i = 0; i < 11; ++i)
        say(QStringLiteral("Anna"), {1, 2, 7}, QString::number(i));
    ASSERT_EQ(m_storage.getSpeechBubbleCount(), 1);
    const auto& lines = m_storage.getSpeechBubble(0)->getLines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines.front().text, QStringLiteral("1"));
    EXPECT_EQ(lines.back().text, QStringLiteral("10"));
}

TEST_F(TTextStorageTest, BubbleIsKeyedBySpeakerVolumeColourAndField)
{
    say(QStringLiteral("Anna"), {1, 2, 7});
    say(QStringLiteral("Anna"), {1, 2, 7});
    EXPECT_EQ(m_storage.getSpeechBubbleCount(), 1);
    say(QStringLiteral("Anna"), {2, 2, 7});
    EXPECT_EQ(m_storage.getSpeechBubbleCount(), 2);
    // The volume alone differs from the bubble before, which is enough for a new one. Yelled text
    // is also stored in capitals.
    m_storage.addSpeechBubbleLine(QStringLiteral("Anna"), ESpeechVolume::YELL, QStringLiteral("hey"), YELLOW,
                                  {2, 2, 7});
    ASSERT_EQ(m_storage.getSpeechBubbleCount(), 3);
    EXPECT_EQ(m_storage.getSpeechBubble(2)->getLines().front().text, QStringLiteral("HEY"));
    m_storage.addSpeechBubbleLine(QStringLiteral("Anna"), ESpeechVolume::SAY, QStringLiteral("x"), Qt::red, {2, 2, 7});
    EXPECT_EQ(m_storage.getSpeechBubbleCount(), 4);
}

TEST_F(TTextStorageTest, EleventhSpeakerRemovesTheBubbleThatEndsFirst)
{
    // Speaker 4's empty line lasts 3000 ms and the others' eleven characters 3550 ms. All start at
    // the same time, so it is the end time and not the age that picks speaker 4 for removal.
    for (int i = 0; i < 10; ++i)
        say(QStringLiteral("speaker%1").arg(i), {i, 0, 7}, i == 4 ? QString() : QStringLiteral("a long line"));
    // The newcomer's own "hi" ends after 3100 ms, before the long lines, yet it is kept: room is
    // made among the bubbles already there. New speech bubbles go to the end, hence index 9.
    say(QStringLiteral("speaker11"), {50, 0, 7});
    ASSERT_EQ(m_storage.getSpeechBubbleCount(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(m_storage.getSpeechBubble(i)->getSpeaker(), QStringLiteral("speaker4"));
    EXPECT_EQ(m_storage.getSpeechBubble(9)->getSpeaker(), QStringLiteral("speaker11"));
    EXPECT_THROW(m_storage.getSpeechBubble(10), std::out_of_range);
}

TEST_F(TTextStorageTest, EleventhNpcRemovesTheLeastRecentlyStarted)
{
    for (int i = 0; i < 10; ++i)
        m_storage.startNpcSpeechBubble(QStringLiteral("npc%1").arg(i), YELLOW, {i, 0, 7});
    // Starting a bubble again makes it the most recent one, so npc1 is now the oldest and has to
    // go when npc10 comes.
    m_storage.startNpcSpeechBubble(QStringLiteral("npc0"), YELLOW, {0, 0, 7});
    m_storage.startNpcSpeechBubble(QStringLiteral("npc10"), YELLOW, {10, 0, 7});
    ASSERT_EQ(m_storage.getNpcSpeechBubbleCount(), 10);
    // NPC bubbles are ordered from the most recent start to the oldest, the reverse of the speech
    // bubbles, whose newest is last.
    EXPECT_EQ(m_storage.getNpcSpeechBubble(0).getNpcName(), QStringLiteral("npc10"));
    EXPECT_EQ(m_storage.getNpcSpeechBubble(1).getNpcName(), QStringLiteral("npc0"));
    EXPECT_EQ(m_storage.getNpcSpeechBubble(2).getNpcName(), QStringLiteral("npc9"));
    EXPECT_EQ(m_storage.getNpcSpeechBubble(9).getNpcName(), QStringLiteral("npc2"));
    EXPECT_THROW(m_storage.getNpcSpeechBubble(10), std::out_of_range);
}

TEST_F(TTextStorageTest, RestartingAnNpcBubbleDropsItsTexts)
{
    m_storage.startNpcSpeechBubble(QStringLiteral("Sam"), YELLOW, {0, 0, 7});
    m_storage.addNpcSpeechBubbleText(QStringLiteral("Sam"), QStringLiteral("one"));
    m_storage.addNpcSpeechBubbleText(QStringLiteral("Sam"), QStringLiteral("two"));
    m_storage.startNpcSpeechBubble(QStringLiteral("Sam"), YELLOW, {0, 0, 7});
    EXPECT_FALSE(m_storage.isAnyNpcSpeechBubbleVisible());
    // Long enough for both texts to have run out. Had "two" survived the restart in the queue, it
    // could have come up here. The emptied bubble itself stays at index 0.
    advance(100000);
    EXPECT_TRUE(m_storage.getNpcSpeechBubble(0).getCurrent().text.isEmpty());
}

TEST_F(TTextStorageTest, NpcBubbleGoesWhenThePlayerWalksAwayWhileItShows)
{
    struct TCase
    {
        TWorldMapCoordinate player;
        bool showing;
        bool kept;
    };
    // The NPC stands at 100, 100, 7. Three fields away keeps the bubble and four drops it, along
    // either axis; a different floor alone does not matter. The last row is four fields away too,
    // but without a text showing the bubble stays.
    for (const TCase& row :
         {TCase{{103, 100, 7}, true, true}, TCase{{104, 100, 7}, true, false}, TCase{{100, 96, 7}, true, false},
          TCase{{100, 100, 5}, true, true}, TCase{{104, 100, 7}, false, true}}) {
        SCOPED_TRACE(::testing::Message() << row.player << " showing " << row.showing);
        // Each row needs a storage of its own, or a bubble kept by one row would be counted in the
        // next.
        TTextStorage storage(m_pClock, 10, 9);
        auto pPlayer = std::make_shared<marok::creatures::TCreature>();
        pPlayer->setPosition(row.player);
        storage.onPlayerCreatureAddedToGameSession(pPlayer);
        storage.startNpcSpeechBubble(QStringLiteral("Sam"), YELLOW, {100, 100, 7});
        if (row.showing)
            storage.addNpcSpeechBubbleText(QStringLiteral("Sam"), QStringLiteral("Hello"));
        storage.updateTexts(now());
        EXPECT_EQ(storage.getNpcSpeechBubbleCount(), row.kept ? 1 : 0);
    }
}

TEST_F(TTextStorageTest, NpcTextOfSixtyFourCharactersLastsFiveSeconds)
{
    m_storage.startNpcSpeechBubble(QStringLiteral("Sam"), YELLOW, {0, 0, 7});
    m_storage.addNpcSpeechBubbleText(QStringLiteral("Sam"), QString(64, QLatin1Char('a')));
    // The first text becomes current as soon as it is added, without an update in between.
    const TTimedText& current = m_storage.getNpcSpeechBubble(0).getCurrent();
    EXPECT_EQ(current.endTime - current.startTime, 5000);
    EXPECT_TRUE(m_storage.isAnyNpcSpeechBubbleVisible());
}

TEST_F(TTextStorageTest, NpcTextIsEscapedAndKeywordsAreColoured)
{
    m_storage.startNpcSpeechBubble(QStringLiteral("Sam"), YELLOW, {0, 0, 7});
    m_storage.addNpcSpeechBubbleText(QStringLiteral("Sam"), QStringLiteral("a<b & {trade}"));
    // The braces mark a keyword and are dropped. The speaker's own characters are escaped while
    // the font tag is not, so escaping must not run over the finished markup.
    EXPECT_EQ(m_storage.getNpcSpeechBubble(0).getCurrent().text,
              QStringLiteral("a&lt;b &amp; <font color=\"#20a0ff\">trade</font>"));
    // The whole bubble is rich text, its header escaped too: no markup shows as characters.
    EXPECT_EQ(m_storage.getNpcSpeechBubble(0).getDisplayText(),
              m_storage.getNpcSpeechBubble(0).getHeader().toHtmlEscaped() + QStringLiteral("<br/>")
                  + m_storage.getNpcSpeechBubble(0).getCurrent().text);
}

TEST_F(TTextStorageTest, ClearOldestMessagePicksTheEarliestStart)
{
    // Sets the clock back from 10000 so that the speech line starts 100 ms before the two messages
    // that follow.
    m_pClock->setMilliseconds(900);
    say(QStringLiteral("Anna"), {0, 0, 7}, QStringLiteral("first"));
    m_pClock->setMilliseconds(1000);
    m_storage.setInfoMessage(QStringLiteral("info"), YELLOW, false);
    m_storage.setStatusLineMessage(QStringLiteral("status"), YELLOW, false);
    m_storage.clearOldestMessage();
    // Clearing blanks the line and sets its start to 0, but leaves the bubble in place until the
    // next update removes it.
    EXPECT_TRUE(m_storage.getSpeechBubble(0)->getLines().front().text.isEmpty());
    EXPECT_EQ(m_storage.getSpeechBubble(0)->getLines().front().startTime, 0);
    m_storage.updateTexts(now());
    EXPECT_FALSE(m_storage.hasSpeechBubbles());
    m_storage.clearOldestMessage();
    EXPECT_FALSE(m_storage.isInfoMessageVisible());
    EXPECT_TRUE(m_storage.getInfoMessageText().isEmpty());
    EXPECT_EQ(m_storage.getInfoMessageColor(), QColor(Qt::white));
    // The status line is no candidate for clearing, so with the other two gone this call leaves it
    // alone.
    m_storage.clearOldestMessage();
    EXPECT_TRUE(m_storage.isStatusLineMessageVisible());
}

TEST_F(TTextStorageTest, ClearOldestMessagePrefersTheEarlierCandidateOnEqualStarts)
{
    // Both start at the clock's unchanged 10000, so the start time cannot decide and the info
    // message goes first.
    m_storage.setInfoMessage(QStringLiteral("info"), YELLOW, false);
    m_storage.addBeneathMiddleMessage(QStringLiteral("middle"), YELLOW);
    m_storage.clearOldestMessage();
    EXPECT_FALSE(m_storage.isInfoMessageVisible());
    EXPECT_TRUE(m_storage.isBeneathMiddleMessageVisible());
}

TEST_F(TTextStorageTest, StatusLineShowsFiveSecondsAndKeepsItsFlags)
{
    m_storage.setStatusLineMessage(QStringLiteral("{#ff0000|x}"), Qt::green, true);
    EXPECT_TRUE(m_storage.statusLineMessageContainsColorCodings());
    EXPECT_EQ(m_storage.getStatusLineMessageColor(), QColor(Qt::green));
    // Five seconds of the storage's clock, whatever time the frames bring (a recording's may stand).
    m_pClock->advanceMilliseconds(4999);
    m_storage.update(0);
    EXPECT_TRUE(m_storage.isStatusLineMessageVisible());
    // A frame time a minute ahead must not end the message, just as a frame time of 0 does not
    // stop it from ending below.
    m_storage.update(now() + 60000);
    EXPECT_TRUE(m_storage.isStatusLineMessageVisible());
    m_pClock->advanceMilliseconds(1);
    m_storage.update(0);
    EXPECT_FALSE(m_storage.isStatusLineMessageVisible());
}

}  // namespace
}  // namespace marok::chat
