#pragma once

// Server bodies as the game server writes them: the opcode, then little-endian numbers and
// texts with a 16-bit length.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace marok::test {

class TWireWriter
{
public:
    explicit TWireWriter(quint8 opcode) { u8(opcode); }

    TWireWriter& u8(quint64 value) { return number(value, 1); }
    TWireWriter& u16(quint64 value) { return number(value, 2); }
    TWireWriter& u32(quint64 value) { return number(value, 4); }
    TWireWriter& u64(quint64 value) { return number(value, 8); }
    TWireWriter& text(const QString& value)
    {
        const QByteArray utf8 = value.toUtf8();
        u16(quint64(utf8.size()));
        m_bytes.append(utf8);
        return *this;
    }
    const QByteArray& bytes() const { return m_bytes; }

private:
    TWireWriter& number(quint64 value, int width)
    {
        for (int index = 0; index < width; ++index)
            m_bytes.append(char((value >> (8 * index)) & 0xFF));
        return *this;
    }

    QByteArray m_bytes;
};

}  // namespace marok::test
