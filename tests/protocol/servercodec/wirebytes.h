#pragma once

#include <QByteArray>

#include <initializer_list>

namespace marok::test {

// Builds wire bytes item by item, little-endian, independently of the codec under test.
class TWireBytes
{
public:
    TWireBytes& u8(unsigned value)
    {
        m_bytes.append(static_cast<char>(value & 0xFF));
        return *this;
    }
    TWireBytes& u16(unsigned value) { return u8(value).u8(value >> 8); }
    TWireBytes& u32(unsigned value) { return u16(value & 0xFFFF).u16(value >> 16); }
    TWireBytes& u64(unsigned long long value) { return u32(unsigned(value & 0xFFFFFFFF)).u32(unsigned(value >> 32)); }
    TWireBytes& text(const QByteArray& latin1) { return u16(unsigned(latin1.size())).raw(latin1); }
    TWireBytes& coordinate(unsigned x, unsigned y, unsigned z) { return u16(x).u16(y).u8(z); }
    TWireBytes& raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }
    // An empty map field followed by `skip` empty fields.
    TWireBytes& emptyField(unsigned skip = 0) { return u16(0xFF00 + skip); }

    const QByteArray& bytes() const { return m_bytes; }
    operator QByteArray() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

}  // namespace marok::test
