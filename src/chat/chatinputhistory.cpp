/*
 * Keeps the sent texts in a bounded deque with the newest at the front, so trimming takes from the
 * back.
 */
#include "chat/chatinputhistory.h"

namespace marok::chat {

TChatInputHistory::TChatInputHistory(quint32 maximumLength)
    : m_maximumLength(maximumLength)
{
}

void TChatInputHistory::addToInputHistory(const QString& text)
{
    if (text.isEmpty())
        return;
    if (m_maximumLength > 0) {
        if (m_texts.size() >= m_maximumLength)
            m_texts.pop_back();
        if (m_texts.empty() || m_texts.front() != text)
            m_texts.push_front(text);
    }
    // Also reached when a repeat was not stored.
    m_cursor = 0;
}

}  // namespace marok::chat
