#pragma once

#include <QString>

namespace marok::gamewindow {

// What a line of the chat input asks for.
enum class EChatInputKind {
    PlainText,
    // The "#" commands, by the command word's second character: b, c, i, x, s, w, y.
    Broadcast,
    Channel,
    Invite,
    Exclude,
    Say,
    Whisper,
    Yell,
    // "*name* text": a private message.
    StarName,
    // "@name@ text": a gamemaster's private message.
    AtSignName,
    // "*name" or "**": nothing to send.
    UnclosedName,
};

struct TParsedChatInput
{
    EChatInputKind kind = EChatInputKind::PlainText;
    // Trimmed; without the command word or the name prefix.
    QString text;
    // The name between the marks of a name prefix.
    QString name;
};

TParsedChatInput parseChatInput(const QString& input);

// The line without its control characters, which no server shows; a TAB or a line break
// becomes a space.
QString withoutControlCharacters(const QString& input);

// The characters of a text that the protocol's one-byte text encoding cannot carry (the writer
// would send "?" for them).
enum class EUnsendableCharacters {
    None,
    // At least one that shows: a letter of another alphabet, an emoji.
    Visible,
    // Only characters that show nothing: zero-width spaces and joiners, direction controls.
    OnlyInvisible,
};
EUnsendableCharacters findUnsendableCharacters(const QString& text);

}  // namespace marok::gamewindow
