// The texts the player sent, which the chat input steps back through.
#include "chat/chatinputhistory.h"

#include <gtest/gtest.h>

#include <vector>

namespace marok::chat {
namespace {

// One run against a fresh history: the texts in sent are added in order, and expected lists what
// is left with the newest first.
struct THistoryCase
{
    const char* name;
    quint32 maximum;
    std::vector<const char*> sent;
    std::vector<const char*> expected;
};

std::vector<QString> texts(const std::vector<const char*>& raw)
{
    std::vector<QString> result;
    for (const char* text : raw)
        result.push_back(QString::fromUtf8(text));
    return result;
}

TEST(ChatInputHistory, KeepsSentTextsNewestFirst)
{
    // In the row with A, B, B and a maximum of 2, the history is full at B, A when the second B
    // arrives. A is dropped although the repeat adds nothing, which leaves just B.
    const THistoryCase cases[] = {
        {"a repeated text is stored once", 5, {"A", "A"}, {"A"}},
        {"only the newest text counts as repeated", 5, {"A", "B", "A"}, {"A", "B", "A"}},
        {"the comparison is case-sensitive", 5, {"a", "A"}, {"A", "a"}},
        {"empty texts are ignored", 5, {"", "A", ""}, {"A"}},
        {"the oldest goes at the maximum", 2, {"A", "B", "C"}, {"C", "B"}},
        {"a full history drops the oldest even for a repeat", 2, {"A", "B", "B"}, {"B"}},
        {"a maximum of 0 keeps nothing", 0, {"A", "B"}, {}},
    };
    for (const THistoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TChatInputHistory history(c.maximum);
        for (const char* text : c.sent)
            history.addToInputHistory(QString::fromUtf8(text));
        // The two iterators come from separate getTexts() calls, so both calls must reach the same
        // container; a copy returned by value would break this.
        const std::vector<QString> stored(history.getTexts().begin(), history.getTexts().end());
        EXPECT_EQ(stored, texts(c.expected));
    }
}

TEST(ChatInputHistory, SendingPutsTheCursorBackToTheNewest)
{
    TChatInputHistory history(5);
    history.addToInputHistory(QStringLiteral("A"));
    history.addToInputHistory(QStringLiteral("B"));
    // Moves the cursor off 0 first, as the reset could not be seen otherwise. The B that follows
    // is a repeat and still resets it.
    history.setCursor(1);
    history.addToInputHistory(QStringLiteral("B"));
    EXPECT_EQ(history.getCursor(), 0u);
    history.setCursor(1);
    history.addToInputHistory(QString());
    EXPECT_EQ(history.getCursor(), 1u) << "an empty text changes nothing";
}

}  // namespace
}  // namespace marok::chat
