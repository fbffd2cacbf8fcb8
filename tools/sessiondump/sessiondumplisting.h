#pragma once

#include <QIODevice>
#include <QStringList>

namespace marok::tools {

// What marok-sessiondump prints of a dump, read through the client's own reader chain (the
// factory's lightweight pass, which decodes no message).
//
// Format errors leave both operations as std::runtime_error with the reader's text.
class TSessiondumpListing
{
public:
    // The device must outlive the listing; it is opened read-only when closed.
    explicit TSessiondumpListing(QIODevice& device);

    // version, protocol, encoding, content, start (seconds since the epoch), world, player,
    // character and header (H + 5), one line each.
    QStringList info();
    // "packet <time> type <t> offset <start> messages <n>" per packet, followed by a line per
    // message: "server <N> <key>" (the opcode in encoding 0, the envelope's type in encoding 1)
    // or "client <N> <first byte>"; then "truncated <bytes>" when an incomplete packet
    // follows, and "packets <p> messages <m>".
    QStringList list();

private:
    QIODevice* m_pDevice;
};

}  // namespace marok::tools
