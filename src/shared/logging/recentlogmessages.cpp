/*
 * Keeps recent log messages as a singly linked list of ready-made JSON objects, appended at the
 * newest end and dropped from the oldest. Removed entries go to m_retired instead of being deleted
 * on the spot, because a crash-path reader may still be walking through them; removeOutdated
 * passes m_gate along when it asks for them to be freed. Both outputs only join the stored texts.
 */
#include "shared/logging/recentlogmessages.h"

#include "shared/crash/crashjsontext.h"
#include "shared/crash/signalsafewriter.h"

namespace shared {

TRecentLogMessages::~TRecentLogMessages()
{
    TEntry* pEntry = m_pOldest.load();
    m_pOldest.store(nullptr);
    m_pNewest.store(nullptr);
    while (pEntry) {
        TEntry* pNext = pEntry->pNext.load();
        m_retired.retire(pEntry);
        pEntry = pNext;
    }
}

void TRecentLogMessages::add(quint32 now, const QString& text)
{
    removeOutdated(now);

    auto* pEntry = new TEntry;
    pEntry->timestamp = now;
    pEntry->json = "{\"Message\":" + quotedJsonString(text.toUtf8()) + ",\"Timestamp\":" + QByteArray::number(now)
        + '}';
    // Linked fully built, so that the crash path never sees half an entry.
    TEntry* pNewest = m_pNewest.load();
    if (pNewest)
        pNewest->pNext.store(pEntry);
    else
        m_pOldest.store(pEntry);
    m_pNewest.store(pEntry);
    ++m_count;
}

void TRecentLogMessages::removeOutdated(quint32 now)
{
    TEntry* pOldest = m_pOldest.load();
    bool removedAny = false;
    // An age of exactly 60 seconds is kept, 61 is dropped. The unsigned difference survives
    // wrap-around: stamp 4294967290 at `now` 10 has age 16. The loop stops at the first entry
    // young enough.
    while (pOldest && quint32(now - pOldest->timestamp) > MAXIMUM_AGE_SECONDS) {
        m_retired.retire(pOldest);
        pOldest = pOldest->pNext.load();
        --m_count;
        removedAny = true;
    }
    if (!removedAny)
        return;
    m_pOldest.store(pOldest);
    // Without this, the next add() would link its entry behind a removed one and m_pOldest would
    // stay null.
    if (!pOldest)
        m_pNewest.store(nullptr);
    m_retired.freeIfClear(m_gate);
}

QByteArray TRecentLogMessages::toJson() const
{
    QByteArray json("[");
    for (const TEntry* pEntry = m_pOldest.load(); pEntry; pEntry = pEntry->pNext.load()) {
        if (json.size() > 1)
            json.append(',');
        json.append(pEntry->json);
    }
    json.append(']');
    return json;
}

void TRecentLogMessages::writeAsJsonStringContents(TSignalSafeWriter& writer) const
{
    // The newest entry first: the walk stops there even while other threads keep logging.
    const TEntry* pNewest = m_pNewest.load();
    const TEntry* pEntry = m_pOldest.load();
    writer.write("[");
    char buffer[512];
    std::size_t used = 0;
    const auto flush = [&] {
        writer.write(buffer, used);
        used = 0;
    };
    for (bool first = true; pEntry; first = false) {
        if (!first)
            buffer[used++] = ',';
        // Entries are compact JSON: only quotation marks and backslashes need escaping again.
        for (const char character : pEntry->json) {
            // One character may take two places with its backslash, so both must be free
            // beforehand.
            if (used + 2 > sizeof(buffer))
                flush();
            if (character == '"' || character == '\\')
                buffer[used++] = '\\';
            buffer[used++] = character;
        }
        if (pEntry == pNewest)
            break;
        pEntry = pEntry->pNext.load();
        // Keeps a place for the comma that the next round writes without a check.
        if (used + 1 > sizeof(buffer))
            flush();
    }
    flush();
    writer.write("]");
}

}  // namespace shared
