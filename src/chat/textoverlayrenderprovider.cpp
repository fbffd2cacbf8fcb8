/*
 * Turns the text storage's state into entries for the overlay in two ways. The fixed messages are
 * compared with the entries cached from earlier calls, and the changed ones are returned and
 * cached again. Speech bubbles are built anew on each call, with no cache, so their caller gets
 * the full list. Both paths give an empty list when there is no storage.
 */
#include "chat/textoverlayrenderprovider.h"

#include "chat/htmlformattinghelper.h"
#include "chat/textstorage.h"

#include <QStringList>

namespace marok::chat {

namespace {

constexpr int FIELD_SIZE = 32;

QString bubbleText(const TPersonalizedSpeechBubble& bubble)
{
    QStringList lines;
    for (const TTimedText& line : bubble.getLines())
        lines.append(line.text);
    const QString body = lines.join(QLatin1Char('\n'));
    const QString header = bubble.getHeader();
    // A bubble without a header starts with its first line, not with a blank one. Header "A" with
    // lines "b" and "c" gives three rows: A, b, c.
    return header.isEmpty() ? body : header + QLatin1Char('\n') + body;
}

}  // namespace

TTextOverlayRenderProvider::TTextOverlayRenderProvider(std::shared_ptr<marok::chat::TTextStorage> pTextStorage)
    : m_pTextStorage(std::move(pTextStorage))
{
    // Each slot's index is its kind, which lets updateFixedTextEntries() use the kind to find the
    // cached entry.
    for (int kind = 0; kind < FIXED_MESSAGE_COUNT; ++kind)
        m_fixedEntries[static_cast<std::size_t>(kind)].kind = kind;
}

TTextOverlayRenderProvider::~TTextOverlayRenderProvider() = default;

std::vector<TSpeechBubbleEntry> TTextOverlayRenderProvider::updateFixedTextEntries()
{
    std::vector<TSpeechBubbleEntry> changed;
    // Returning here leaves m_fixedEntriesReported unset, so the call does not count as the first
    // report.
    if (!m_pTextStorage)
        return changed;
    for (int kind = 0; kind < FIXED_MESSAGE_COUNT; ++kind) {
        TSpeechBubbleEntry& cached = m_fixedEntries[static_cast<std::size_t>(kind)];
        const bool shown = isFixedTextShown(kind);
        // Nothing of a hidden text shows: the map's still frames read no text and no colour.
        if (m_fixedEntriesReported && !shown && !cached.shown)
            continue;
        const TSpeechBubbleEntry current = readFixedTextEntry(kind, shown);
        if (!current.showsDifferentlyFrom(cached))
            continue;
        // The cache moves on only together with a reported entry, so it holds what the caller was
        // last told.
        cached = current;
        changed.push_back(current);
    }
    m_fixedEntriesReported = true;
    return changed;
}

std::vector<TSpeechBubbleEntry> TTextOverlayRenderProvider::getSpeechBubbleEntries() const
{
    std::vector<TSpeechBubbleEntry> entries;
    if (!m_pTextStorage || !m_pTextStorage->hasSpeechBubbles())
        return entries;
    const int count = m_pTextStorage->getSpeechBubbleCount();
    for (int index = 0; index < count; ++index) {
        const auto pBubble = m_pTextStorage->getSpeechBubble(index);
        // A bubble whose lines have run out stays in the storage until its next update, so it is
        // passed over here.
        if (!pBubble || pBubble->getLines().empty())
            continue;
        const marok::worldmap::TWorldMapCoordinate field = pBubble->getCoordinate();
        TSpeechBubbleEntry entry;
        entry.kind = TSpeechBubbleEntry::SPEECH_BUBBLE;
        entry.shown = true;
        entry.text = bubbleText(*pBubble);
        entry.color = pBubble->getColor();
        // The anchor is the middle of the field's top edge: field (100, 50) gives x = 100 * 32 +
        // 16 = 3216 and y = 50 * 32 = 1600.
        entry.position = marok::worldmap::TWorldMapSubfieldCoordinate(field.x * FIELD_SIZE + FIELD_SIZE / 2,
                                                                      field.y * FIELD_SIZE, field.z);
        entries.push_back(entry);
    }
    return entries;
}

// Dereferences the storage unchecked, so callers must have tested it first, as
// updateFixedTextEntries() does. The default branch stands for the private message, the one kind
// without its own case.
bool TTextOverlayRenderProvider::isFixedTextShown(int kind) const
{
    const TTextStorage& storage = *m_pTextStorage;
    switch (kind) {
    case TSpeechBubbleEntry::STATUS_LINE:
        return storage.isStatusLineMessageVisible();
    case TSpeechBubbleEntry::INFO_LINE:
        return storage.isInfoMessageVisible();
    case TSpeechBubbleEntry::BENEATH_MIDDLE:
        return storage.isBeneathMiddleMessageVisible();
    default:
        return storage.isPrivateMessageVisible();
    }
}

// Reads text and colour even for a hidden message. Only the status and info lines carry a colour
// coding flag; the other two keep the entry's default.
TSpeechBubbleEntry TTextOverlayRenderProvider::readFixedTextEntry(int kind, bool shown) const
{
    const TTextStorage& storage = *m_pTextStorage;
    TSpeechBubbleEntry entry;
    entry.kind = kind;
    entry.shown = shown;
    switch (kind) {
    case TSpeechBubbleEntry::STATUS_LINE:
        entry.text = storage.getStatusLineMessageText();
        entry.color = storage.getStatusLineMessageColor();
        entry.containsColorCodings = storage.statusLineMessageContainsColorCodings();
        break;
    case TSpeechBubbleEntry::INFO_LINE:
        entry.text = storage.getInfoMessageText();
        entry.color = storage.getInfoMessageColor();
        entry.containsColorCodings = storage.infoMessageContainsColorCodings();
        break;
    case TSpeechBubbleEntry::BENEATH_MIDDLE:
        entry.text = storage.getBeneathMiddleMessageText();
        entry.color = storage.getBeneathMiddleMessageColor();
        break;
    default:
        entry.text = storage.getPrivateMessageText();
        entry.color = storage.getPrivateMessageColor();
        break;
    }
    // Codings become coloured rich text with everything else escaped, so it reads as typed. A text
    // that this leaves alone stays plain: it shows the same, and a change of the coding flag alone
    // then asks for no redraw.
    if (entry.containsColorCodings) {
        QString rich = THtmlFormattingHelper::colorCodedTextToHtml(entry.text);
        if (rich != entry.text) {
            entry.text = std::move(rich);
            entry.isHtml = true;
        }
    }
    return entry;
}

}  // namespace marok::chat
