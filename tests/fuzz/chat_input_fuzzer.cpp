// Feeds arbitrary lines to the parser of what the player types into the chat input: the "#"
// commands and the "*name*" and "@name@" prefixes. Any crash or sanitizer report is a finding,
// and so is a result that breaks what the chat relies on: the text is trimmed, and a name taken
// from a prefix is never empty and never holds its own mark.
#include "gamewindow/chat/chatinputparser.h"

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using marok::gamewindow::EChatInputKind;
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const marok::gamewindow::TParsedChatInput parsed = marok::gamewindow::parseChatInput(line);
    if (parsed.kind != EChatInputKind::UnclosedName && parsed.text != parsed.text.trimmed())
        std::abort();
    const bool named = parsed.kind == EChatInputKind::StarName || parsed.kind == EChatInputKind::AtSignName;
    if (named) {
        const QChar mark = parsed.kind == EChatInputKind::StarName ? QLatin1Char('*') : QLatin1Char('@');
        if (parsed.name.isEmpty() || parsed.name.contains(mark))
            std::abort();
    } else if (!parsed.name.isEmpty()) {
        std::abort();
    }
    return 0;
}
