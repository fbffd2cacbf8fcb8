/*
 * Sorts a typed chat line by its first character and strips what marks its kind; two further
 * functions clean a text or check it by character values and Unicode categories. parseChatInput
 * trims the line once and hands it to one of two helpers, which rely on that trimming and on a
 * text that is not empty. It calls neither the cleaning nor the checking function, so a caller
 * that needs them has to combine them itself.
 */
#include "gamewindow/chat/chatinputparser.h"

#include <QRegularExpression>

namespace marok::gamewindow {

namespace {

TParsedChatInput parseCommand(const QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    const int end = text.indexOf(whiteSpace);
    // The text is trimmed, so white space found here has something after it. "#w" alone stays
    // plain text with its mark, while "#w abc" gives Whisper and "abc".
    if (end < 0)
        return {EChatInputKind::PlainText, text, {}};
    const QString word = text.left(end).toLower();
    const QString rest = text.mid(end).trimmed();
    // A lone "#" before the white space has no second character for the switch to read: "# abc"
    // gives the plain text "abc".
    if (word.size() < 2)
        return {EChatInputKind::PlainText, rest, {}};
    // Only the second character counts: "#whisper" whispers like "#w".
    switch (word.at(1).unicode()) {
    case 'b':
        return {EChatInputKind::Broadcast, rest, {}};
    case 'c':
        return {EChatInputKind::Channel, rest, {}};
    case 'i':
        return {EChatInputKind::Invite, rest, {}};
    case 's':
        return {EChatInputKind::Say, rest, {}};
    case 'w':
        return {EChatInputKind::Whisper, rest, {}};
    case 'x':
        return {EChatInputKind::Exclude, rest, {}};
    case 'y':
        return {EChatInputKind::Yell, rest, {}};
    default:
        return {EChatInputKind::PlainText, rest, {}};
    }
}

TParsedChatInput parseNamePrefix(const QString& text, EChatInputKind kind)
{
    const QChar mark = text.at(0);
    const int close = text.indexOf(mark, 1);
    // "**" closes at 1 and "*abc" at -1, so both are unclosed. "*abc* hi" closes at 4 and gives
    // the name "abc" and the text "hi".
    if (close <= 1)
        return {EChatInputKind::UnclosedName, text, {}};
    return {kind, text.mid(close + 1).trimmed(), text.mid(1, close - 1)};
}

}  // namespace

TParsedChatInput parseChatInput(const QString& input)
{
    const QString text = input.trimmed();
    if (text.startsWith(QLatin1Char('#')))
        return parseCommand(text);
    if (text.startsWith(QLatin1Char('*')))
        return parseNamePrefix(text, EChatInputKind::StarName);
    if (text.startsWith(QLatin1Char('@')))
        return parseNamePrefix(text, EChatInputKind::AtSignName);
    return {EChatInputKind::PlainText, text, {}};
}

QString withoutControlCharacters(const QString& input)
{
    QString kept;
    kept.reserve(input.size());
    // A pasted TAB or line break stands between two words: removed, it would join them. CR LF is
    // one break.
    for (int index = 0; index < input.size(); ++index) {
        const QChar character = input.at(index);
        if (character == QLatin1Char('\r') && index + 1 < input.size() && input.at(index + 1) == QLatin1Char('\n'))
            continue;
        if (character == QLatin1Char('\t') || character == QLatin1Char('\n') || character == QLatin1Char('\r')
            || character == QChar::LineSeparator || character == QChar::ParagraphSeparator)
            kept.append(QLatin1Char(' '));
        else if (character.category() != QChar::Other_Control)
            kept.append(character);
    }
    return kept;
}

EUnsendableCharacters findUnsendableCharacters(const QString& text)
{
    EUnsendableCharacters found = EUnsendableCharacters::None;
    for (const QChar character : text) {
        if (character.unicode() <= 0xff)
            continue;
        // The halves of a surrogate pair are of another category than Other_Format, so an emoji
        // counts as visible and ends the search.
        if (character.category() != QChar::Other_Format)
            return EUnsendableCharacters::Visible;
        found = EUnsendableCharacters::OnlyInvisible;
    }
    return found;
}

}  // namespace marok::gamewindow
