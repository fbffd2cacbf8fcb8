// The text-overlay state: fixed screen messages reported once per change, and the speech
// bubbles of the text storage as overlay entries.
#include "chat/htmlformattinghelper.h"
#include "chat/textoverlayrenderprovider.h"
#include "chat/textstorage.h"
#include "main/fakeclock.h"

#include <gtest/gtest.h>

#include <functional>

namespace marok::chat {
namespace {

using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapSubfieldCoordinate;

// Two distinct colours, so an entry that carries the wrong colour, or a change of colour alone,
// shows up in a comparison.
const QColor YELLOW(255, 255, 0);
const QColor WHITE(240, 240, 240);

// Members are built in declaration order: the clock first, then the storage that reads it, then
// the overlay that reads the storage. Moving a member up past one it uses would pass an empty
// pointer on.
class TTextOverlayTest : public ::testing::Test
{
protected:
    // Takes the pending changes as well as listing them: a second call without a new change in
    // between returns an empty list. The kinds keep the order in which the overlay returned them.
    std::vector<int> changedKinds()
    {
        std::vector<int> kinds;
        for (const TSpeechBubbleEntry& entry : m_overlay.updateFixedTextEntries())
            kinds.push_back(entry.kind);
        return kinds;
    }

    // The clock starts at 10000 ms and moves only when a test advances it, so no message can
    // expire through real time passing during a run.
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>(10000);
    std::shared_ptr<TTextStorage> m_pStorage = std::make_shared<TTextStorage>(m_pClock, 10, 9);
    TTextOverlayRenderProvider m_overlay{m_pStorage};
};

// An overlay that has already taken the storage's first state.
class TPrimedTextOverlayTest : public TTextOverlayTest
{
protected:
    // The result is dropped on purpose. Without this call the first query in a test would return
    // all four areas, and an expectation such as {0, 1} would fail.
    void SetUp() override { m_overlay.updateFixedTextEntries(); }
};

TEST_F(TTextOverlayTest, TheFirstCallReportsEveryAreaThenOnlyChanges)
{
    const std::vector<TSpeechBubbleEntry> first = m_overlay.updateFixedTextEntries();
    ASSERT_EQ(first.size(), 4u);
    // The four fixed areas have the kinds 0 to 3, and the first report lists them in that order,
    // so the index of an entry equals its kind. They are reported although nothing is shown yet,
    // which gives the caller a full starting state.
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(first[static_cast<std::size_t>(kind)].kind, kind);
        EXPECT_FALSE(first[static_cast<std::size_t>(kind)].shown);
    }
    // Nothing was set in between, so the first call must have recorded the state it reported.
    EXPECT_TRUE(m_overlay.updateFixedTextEntries().empty());
}

// One way to show a fixed message, with the single entry expected from it.
struct TFixedCase
{
    const char* name;
    // Receives the storage as an argument because each case runs on a new one that does not exist
    // yet when the table is built.
    std::function<void(TTextStorage&)> show;
    int kind;
    QString text;
    // True only for the status and info lines here; the calls for the other two areas take no such
    // flag, and their entries are expected to say false.
    bool containsColorCodings;
};

TEST_F(TTextOverlayTest, EachFixedMessageIsReportedOnceWithItsArea)
{
    // The private message shows how its text is put together: sender "Tom" and text "hello" become
    // "Tom:\nhello", the name with a colon on a line of its own.
    const TFixedCase cases[] = {
        {"status line", [](TTextStorage& s) { s.setStatusLineMessage("You are hungry.", YELLOW, true); },
         TSpeechBubbleEntry::STATUS_LINE, "You are hungry.", true},
        {"info line", [](TTextStorage& s) { s.setInfoMessage("Loot: gold", YELLOW, true); },
         TSpeechBubbleEntry::INFO_LINE, "Loot: gold", true},
        {"beneath the middle", [](TTextStorage& s) { s.addBeneathMiddleMessage("Server save", YELLOW); },
         TSpeechBubbleEntry::BENEATH_MIDDLE, "Server save", false},
        {"private message", [](TTextStorage& s) { s.addPrivateMessageText("Tom", "hello", YELLOW); },
         TSpeechBubbleEntry::PRIVATE_MESSAGE, "Tom:\nhello", false},
    };
    for (const TFixedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new storage and overlay for each case keep earlier messages out of the result; with a
        // shared pair the size check for one change would depend on the order of the cases.
        auto pStorage = std::make_shared<TTextStorage>(m_pClock, 10, 9);
        TTextOverlayRenderProvider overlay(pStorage);
        overlay.updateFixedTextEntries();
        c.show(*pStorage);
        // The clock has not moved since the message was set, so this update must leave it shown.
        pStorage->updateTexts(m_pClock->currentTimestampMilliseconds());

        const std::vector<TSpeechBubbleEntry> changed = overlay.updateFixedTextEntries();
        ASSERT_EQ(changed.size(), 1u);
        EXPECT_EQ(changed[0].kind, c.kind);
        EXPECT_TRUE(changed[0].shown);
        EXPECT_EQ(changed[0].text, c.text);
        EXPECT_EQ(changed[0].color, YELLOW);
        // Fixed texts belong to no map field; their position stays at zero and the kind alone
        // tells where they go.
        EXPECT_EQ(changed[0].position, TWorldMapSubfieldCoordinate(0, 0, 0));
        EXPECT_EQ(changed[0].containsColorCodings, c.containsColorCodings);
        EXPECT_TRUE(overlay.updateFixedTextEntries().empty()) << "an unchanged storage reports nothing";
    }
}

TEST_F(TPrimedTextOverlayTest, ChangesAreReportedInAreaOrderAndHidingCountsAsAChange)
{
    // The info line is set before the status line, yet the result is {0, 1}: the order follows the
    // areas, not the calls.
    m_pStorage->setInfoMessage(QStringLiteral("b"), YELLOW, false);
    m_pStorage->setStatusLineMessage(QStringLiteral("a"), YELLOW, false);
    EXPECT_EQ(changedKinds(), (std::vector<int>{0, 1}));

    // Text and flag are the same as before, so the colour alone makes the status line count as
    // changed, while the untouched info line stays out.
    m_pStorage->setStatusLineMessage(QStringLiteral("a"), WHITE, false);
    EXPECT_EQ(changedKinds(), (std::vector<int>{0})) << "a new colour is a change";

    // From 10000 the clock goes to 70000 ms, past the display time of both messages. The update
    // with the new time then hides them, and both come back once with shown set to false.
    m_pClock->advanceMilliseconds(60'000);
    m_pStorage->updateTexts(m_pClock->currentTimestampMilliseconds());
    const std::vector<TSpeechBubbleEntry> hidden = m_overlay.updateFixedTextEntries();
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_FALSE(hidden[0].shown);
    EXPECT_FALSE(hidden[1].shown);
}

// A still map asks at every frame; a hidden message is not read, but what shows next must be the
// storage's text of then.
TEST_F(TPrimedTextOverlayTest, AHiddenMessageStaysUnreportedUntilItShowsWithItsTextOfThen)
{
    m_pStorage->setStatusLineMessage(QStringLiteral("a"), YELLOW, false);
    ASSERT_EQ(changedKinds(), (std::vector<int>{0}));
    m_pClock->advanceMilliseconds(60'000);
    m_pStorage->updateTexts(m_pClock->currentTimestampMilliseconds());
    ASSERT_EQ(changedKinds(), (std::vector<int>{0})) << "hiding is a change";
    // Hiding was already reported above, so repeated queries, as from a map drawn frame after
    // frame, must stay empty.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_TRUE(changedKinds().empty()) << "frame " << frame;

    // Text and colour equal those reported before the message was hidden. A comparison of these
    // two alone would miss the change; the switch from hidden to shown has to count too.
    m_pStorage->setStatusLineMessage(QStringLiteral("a"), YELLOW, false);
    const std::vector<TSpeechBubbleEntry> again = m_overlay.updateFixedTextEntries();
    ASSERT_EQ(again.size(), 1u) << "the same text shown again";
    EXPECT_TRUE(again[0].shown);
    EXPECT_EQ(again[0].text, QStringLiteral("a"));

    // This area has been hidden since the start, so its text and colour have to be read from the
    // storage now, at the moment it appears.
    m_pStorage->addBeneathMiddleMessage(QStringLiteral("Server save"), WHITE);
    const std::vector<TSpeechBubbleEntry> middle = m_overlay.updateFixedTextEntries();
    ASSERT_EQ(middle.size(), 1u);
    EXPECT_EQ(middle[0].kind, TSpeechBubbleEntry::BENEATH_MIDDLE);
    EXPECT_TRUE(middle[0].shown);
    EXPECT_EQ(middle[0].text, QStringLiteral("Server save"));
    EXPECT_EQ(middle[0].color, WHITE);
}

TEST_F(TPrimedTextOverlayTest, TheColourCodingFlagAloneIsNoChange)
{
    m_pStorage->setStatusLineMessage(QStringLiteral("a"), YELLOW, false);
    ASSERT_EQ(changedKinds(), (std::vector<int>{0}));
    // Text and colour are repeated and only the flag differs, which must not produce an entry.
    m_pStorage->setStatusLineMessage(QStringLiteral("a"), YELLOW, true);
    EXPECT_TRUE(changedKinds().empty());

    // Reported with the next real change, carrying the flag as it is then.
    m_pStorage->setStatusLineMessage(QStringLiteral("b"), YELLOW, true);
    const std::vector<TSpeechBubbleEntry> changed = m_overlay.updateFixedTextEntries();
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_TRUE(changed[0].containsColorCodings);
}

// A text with the flag it is set with, whether the entry should be rich text, and what a reader
// should see in the end.
struct TMarkupCase
{
    const char* name;
    QString text;
    bool containsColorCodings;
    bool isHtml;
    // For a rich text this is compared after the markup is turned back into plain text, otherwise
    // with the entry's text itself.
    QString reads;
};

// The overlay shows every fixed text as rich text: codings must come out coloured and the rest,
// server text included, must read exactly as typed.
TEST_F(TTextOverlayTest, ColourCodingsBecomeFontTagsAndTheRestReadsAsTyped)
{
    // The last two cases mark the limits of the conversion. With the flag but without a coding or
    // a character to escape, the text stays plain; without the flag, even tags and codings are
    // left exactly as they are.
    const TMarkupCase cases[] = {
        {"a coding", "Loot: {#aaaaaa|Beast Pelt}.", true, true, "Loot: Beast Pelt."},
        {"markup characters in and around a coding", "a<b> & {#ff0000|<Pelt> & \"Co\"}", true, true,
         "a<b> & <Pelt> & \"Co\""},
        {"a line break", "one\n{#ff0000|two}", true, true, "one\ntwo"},
        {"no coding and nothing to escape", "You are hungry.", true, false, "You are hungry."},
        {"a text without the flag passes untouched", "<b>{#ff0000|x}</b>", false, false, "<b>{#ff0000|x}</b>"},
    };
    for (const TMarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The status and info lines are the areas whose setters take the flag, so both must
        // convert in the same way.
        for (const int kind : {int(TSpeechBubbleEntry::STATUS_LINE), int(TSpeechBubbleEntry::INFO_LINE)}) {
            SCOPED_TRACE(kind);
            auto pStorage = std::make_shared<TTextStorage>(m_pClock, 10, 9);
            TTextOverlayRenderProvider overlay(pStorage);
            overlay.updateFixedTextEntries();
            if (kind == TSpeechBubbleEntry::STATUS_LINE)
                pStorage->setStatusLineMessage(c.text, YELLOW, c.containsColorCodings);
            else
                pStorage->setInfoMessage(c.text, YELLOW, c.containsColorCodings);

            const std::vector<TSpeechBubbleEntry> changed = overlay.updateFixedTextEntries();
            ASSERT_EQ(changed.size(), 1u);
            EXPECT_EQ(changed[0].kind, kind);
            EXPECT_EQ(changed[0].isHtml, c.isHtml);
            // Comparing what the markup reads as also checks the escaping: an unescaped "<b>"
            // typed by a sender would be taken for a tag and be missing from the plain text.
            if (c.isHtml)
                EXPECT_EQ(THtmlFormattingHelper::toPlainText(changed[0].text), c.reads)
                    << changed[0].text.toStdString();
            else
                EXPECT_EQ(changed[0].text, c.reads);
        }
    }
    // The coding's colour is the font's, as a colour name only.
    m_pStorage->setStatusLineMessage(QStringLiteral("{#AaBbCc|x}"), YELLOW, true);
    // The shared overlay has not been queried in this test, so this first call returns all four
    // areas and index 0 is the status line. The upper-case digits of AaBbCc come out in lower
    // case.
    EXPECT_EQ(m_overlay.updateFixedTextEntries()[0].text, QStringLiteral("<font color=\"#aabbcc\">x</font>"));
}

TEST_F(TTextOverlayTest, BubbleTextsJoinHeaderAndLinesAtTheTopOfTheirField)
{
    // The two fields differ in column and floor, so the lines of the two speakers go to separate
    // bubbles.
    const TWorldMapCoordinate barkField(100, 200, 7);
    const TWorldMapCoordinate sayField(101, 200, 6);
    m_pStorage->addSpeechBubbleLine(QStringLiteral("Rat"), ESpeechVolume::BARK, QStringLiteral("Meep"), YELLOW,
                                    barkField);
    m_pStorage->addSpeechBubbleLine(QStringLiteral("Rat"), ESpeechVolume::BARK, QStringLiteral("Meep!"), YELLOW,
                                    barkField);
    m_pStorage->addSpeechBubbleLine(QStringLiteral("Tom"), ESpeechVolume::SAY, QStringLiteral("hi"), WHITE, sayField);
    m_pStorage->addSpeechBubbleLine(QStringLiteral("Tom"), ESpeechVolume::SAY, QStringLiteral("there"), WHITE,
                                    sayField);

    const std::vector<TSpeechBubbleEntry> entries = m_overlay.getSpeechBubbleEntries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].kind, TSpeechBubbleEntry::SPEECH_BUBBLE);
    EXPECT_TRUE(entries[0].shown);
    // The barked lines are joined by a line break with no header before them; the spoken ones
    // below start with the header.
    EXPECT_EQ(entries[0].text, QStringLiteral("Meep\nMeep!"));
    EXPECT_EQ(entries[0].color, YELLOW);
    // A field is 32 units wide: 100 * 32 + 16 = 3216 is its horizontal middle and 200 * 32 = 6400
    // its upper edge. The floor is passed on unchanged.
    EXPECT_EQ(entries[0].position, TWorldMapSubfieldCoordinate(100 * 32 + 16, 200 * 32, 7));
    EXPECT_FALSE(entries[0].containsColorCodings);
    // The header is taken from the storage, so its wording may change without breaking this test.
    // It must not be empty, or the comparison below would no longer show that a header is put in
    // front.
    const QString header = m_pStorage->getSpeechBubble(1)->getHeader();
    ASSERT_FALSE(header.isEmpty());
    EXPECT_EQ(entries[1].text, header + QStringLiteral("\nhi\nthere"));
    EXPECT_EQ(entries[1].color, WHITE);
    EXPECT_EQ(entries[1].position, TWorldMapSubfieldCoordinate(101 * 32 + 16, 200 * 32, 6));
}

TEST_F(TTextOverlayTest, BubblesWithoutLinesAreLeftOut)
{
    m_pStorage->addSpeechBubbleLine(QStringLiteral("Rat"), ESpeechVolume::BARK, QStringLiteral("Meep"), YELLOW,
                                    {100, 200, 7});
    m_pStorage->addSpeechBubbleLine(QStringLiteral("Tom"), ESpeechVolume::SAY, QStringLiteral("hi"), WHITE,
                                    {101, 200, 7});
    // Empties the rat's bubble in place, the first one added, while Tom's keeps its line. The
    // white entry left over below is therefore Tom's.
    m_pStorage->getSpeechBubble(0)->getLines().clear();

    const std::vector<TSpeechBubbleEntry> entries = m_overlay.getSpeechBubbleEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].color, WHITE);
}

}  // namespace
}  // namespace marok::chat
