#pragma once

#include "chat/speechbubbleentry.h"

#include <array>
#include <memory>
#include <vector>

namespace marok::chat {

class TTextStorage;

// The session's text-overlay state: turns the text storage into the entries the map overlay
// shows, and remembers what it last reported of the fixed screen messages so the overlay only
// hears of changes. GUI thread only.
class TTextOverlayRenderProvider
{
public:
    static constexpr int FIXED_MESSAGE_COUNT = 4;

    explicit TTextOverlayRenderProvider(std::shared_ptr<marok::chat::TTextStorage> pTextStorage);
    virtual ~TTextOverlayRenderProvider();

    std::shared_ptr<marok::chat::TTextStorage> getTextStorage() const { return m_pTextStorage; }

    // The fixed messages that changed since the last call, in area order. Every area comes with
    // the first call; after it, a hidden message that stays hidden is no change, whatever its
    // text.
    std::vector<TSpeechBubbleEntry> updateFixedTextEntries();
    // Every speech bubble that has a line, in the storage's order.
    std::vector<TSpeechBubbleEntry> getSpeechBubbleEntries() const;

private:
    bool isFixedTextShown(int kind) const;
    TSpeechBubbleEntry readFixedTextEntry(int kind, bool shown) const;

    std::shared_ptr<marok::chat::TTextStorage> m_pTextStorage;
    std::array<TSpeechBubbleEntry, FIXED_MESSAGE_COUNT> m_fixedEntries;
    bool m_fixedEntriesReported = false;
};

}  // namespace marok::chat
