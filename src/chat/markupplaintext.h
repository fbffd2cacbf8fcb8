#pragma once

#include <QString>

#include <optional>

namespace marok::chat {

// What a chat line's markup reads as, read the way the text items' HTML import reads it, for the
// markup the chat writes: inline tags (font, a, b, i, u, s, span, strong, em), line breaks, one
// paragraph around the whole text (nothing after it), the entities of escaped text and numeric
// references. White space collapses to one space, none at a line's start. Markup outside that
// subset gives nothing, so that the caller can leave it to a text document.
std::optional<QString> plainTextOfChatMarkup(const QString& richText);

}  // namespace marok::chat
