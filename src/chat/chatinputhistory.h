#pragma once

#include <QString>
#include <QtGlobal>

#include <deque>

namespace marok::chat {

// The texts the player sent, newest first, which the chat input steps through.
class TChatInputHistory
{
public:
    // A maximum of 0 keeps nothing.
    explicit TChatInputHistory(quint32 maximumLength);

    // Ignores an empty text; a text equal to the newest is not stored twice. At the maximum the
    // oldest text goes first, even when nothing new is stored then. Puts the cursor back to 0.
    void addToInputHistory(const QString& text);

    quint32 getMaximumLength() const { return m_maximumLength; }
    const std::deque<QString>& getTexts() const { return m_texts; }
    quint32 getCursor() const { return m_cursor; }
    void setCursor(quint32 cursor) { m_cursor = cursor; }

private:
    quint32 m_maximumLength;
    std::deque<QString> m_texts;
    quint32 m_cursor = 0;
};

}  // namespace marok::chat
