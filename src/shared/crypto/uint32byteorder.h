#pragma once

#include <QByteArray>
#include <QDataStream>

namespace shared {

// Re-reads `data` as 32-bit words in byte order `from` and writes them in byte order `to`;
// in effect every group of four bytes is reversed when the orders differ. Any order other
// than LittleEndian counts as big-endian. A trailing group shorter than four bytes (never
// produced by the callers, who pass whole keys and cipher blocks) is copied unchanged.
//
//   QByteArray wire = shared::convertUInt32ByteOrder(QDataStream::BigEndian,
//                                                   QDataStream::LittleEndian, block);
QByteArray convertUInt32ByteOrder(QDataStream::ByteOrder from, QDataStream::ByteOrder to, const QByteArray& data);

// The same conversion from `source` into `destination` (either `source` or apart from it), for
// callers that already own a buffer.
void reverseUInt32Words(const char* source, char* destination, int size);
void reverseUInt32WordsInPlace(char* data, int size);

}  // namespace shared
