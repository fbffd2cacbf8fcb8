#pragma once

#include "shared/crash/signalreadergate.h"

#include <QByteArray>
#include <QString>

#include <atomic>

namespace shared {

class TSignalSafeWriter;

// The log messages of the last 60 seconds, oldest first, kept as the JSON objects that the
// report field "LogMessages" lists ({"Message": text, "Timestamp": seconds}). Adding a message
// costs the same however many are kept: the field text is joined only when it is read.
//
// Writers (add, remove, read the JSON) must be serialised by the owner. The crash path reads
// without a lock through writeAsJsonStringContents, inside the owner's reader gate.
class TRecentLogMessages
{
public:
    static constexpr quint32 MAXIMUM_AGE_SECONDS = 60;

    explicit TRecentLogMessages(const TSignalReaderGate& gate)
        : m_gate(gate)
    {
    }
    ~TRecentLogMessages();
    TRecentLogMessages(const TRecentLogMessages&) = delete;
    TRecentLogMessages& operator=(const TRecentLogMessages&) = delete;

    // Drops the messages older than MAXIMUM_AGE_SECONDS at `now`, then appends the message.
    void add(quint32 now, const QString& text);
    // Drops every message whose age at `now` (unsigned 32-bit arithmetic) exceeds the maximum.
    void removeOutdated(quint32 now);

    bool isEmpty() const { return m_pOldest.load() == nullptr; }
    int count() const { return m_count; }
    // The compact JSON array of the messages.
    QByteArray toJson() const;

    // Signal-safe: writes the JSON array escaped as the contents of a JSON string.
    void writeAsJsonStringContents(TSignalSafeWriter& writer) const;

private:
    struct TEntry
    {
        quint32 timestamp = 0;
        QByteArray json;
        std::atomic<TEntry*> pNext{nullptr};
    };

    const TSignalReaderGate& m_gate;
    std::atomic<TEntry*> m_pOldest{nullptr};
    std::atomic<TEntry*> m_pNewest{nullptr};
    int m_count = 0;
    TRetiredList<TEntry> m_retired;
};

}  // namespace shared
