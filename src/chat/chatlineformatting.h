#pragma once

#include "chat/chatentry.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace marok::chat {

// One chat entry as the chat view shows it.
struct TFormattedChatLine
{
    QString html;
    // Left for the chat view's own bookkeeping; formatting clears them.
    std::array<quint32, 3> viewData{};
    // The characters the line shows: prefix and body as plain text.
    quint32 textLength = 0;
    qint32 selectionStart = -1;
    qint32 selectionEnd = -1;
};

// The blue in which keywords of texts with braced keywords show.
extern const QColor KEYWORD_COLOR;
// Wrapped lines of an entry hang this many pixels in from its first line.
constexpr int CHAT_LINE_HANGING_INDENT = 10;

// The plain-text start of a line: the timestamp, then for entries with a speaker the speaker,
// for player entries the traded mark and the level, and ": ".
QString formatChatEntryPrefix(const TChatEntry& entry, bool showTimestamp, bool showSeconds, bool showLevel);

// Fills the line with the entry as rich text. Prefix and body are taken as plain text and
// escaped, so nothing the server or a player wrote can add markup; only the keyword and colour
// codings of the entry's kind become markup.
void formatChatLine(TFormattedChatLine& line, const TChatEntry& entry, bool showTimestamp, bool showSeconds,
                    bool showLevel);

}  // namespace marok::chat
