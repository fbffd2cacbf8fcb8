#include "gamewindow/chat/chatinputparser.h"

#include <QRegularExpression>

#include <algorithm>

namespace marok::gamewindow {

namespace {

TParsedChatInput parseCommand(const QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    const int end = text.indexOf(whiteSpace);
    if (end < 0)
        return {EChatInputKind::PlainText, text, {}};
    const QString word = text.left(end).toLower();
    const QString rest = text.mid(end).trimmed();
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
    // A pasted TAB stands between two words: removed, it would join them.
    for (const QChar character : input)
        if (character == QLatin1Char('\t'))
            kept.append(QLatin1Char(' '));
        else if (character.category() != QChar::Other_Control)
            kept.append(character);
    return kept;
}

bool fitsChatTextEncoding(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) { return character.unicode() <= 0xff; });
}

}  // namespace marok::gamewindow
