#include "shared/crash/signalsafewriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <unistd.h>

namespace shared {

TSignalSafeWriter::TSignalSafeWriter(const char* path)
{
    do {
        m_fileDescriptor = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    } while (m_fileDescriptor < 0 && errno == EINTR);
    m_ok = m_fileDescriptor >= 0;
}

TSignalSafeWriter::~TSignalSafeWriter()
{
    close();
}

TSignalSafeWriter& TSignalSafeWriter::write(const char* data, std::size_t length)
{
    while (m_ok && length > 0) {
        const ssize_t written = ::write(m_fileDescriptor, data, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            m_ok = false;
            break;
        }
        data += written;
        length -= static_cast<std::size_t>(written);
    }
    return *this;
}

TSignalSafeWriter& TSignalSafeWriter::write(const char* text)
{
    return write(text, std::strlen(text));
}

TSignalSafeWriter& TSignalSafeWriter::writeDecimal(std::uint64_t value)
{
    char digits[24];
    std::size_t position = sizeof(digits);
    do {
        digits[--position] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return write(digits + position, sizeof(digits) - position);
}

TSignalSafeWriter& TSignalSafeWriter::writeHex(std::uint64_t value)
{
    static const char HEX_DIGITS[] = "0123456789abcdef";
    char digits[18] = {'0', 'x'};
    for (int i = 0; i < 16; ++i)
        digits[2 + i] = HEX_DIGITS[(value >> (60 - 4 * i)) & 0xF];
    return write(digits, sizeof(digits));
}

TSignalSafeWriter& TSignalSafeWriter::copyFile(const char* path)
{
    int source;
    do {
        source = ::open(path, O_RDONLY | O_CLOEXEC);
    } while (source < 0 && errno == EINTR);
    if (source < 0)
        return *this;
    char buffer[1024];
    for (;;) {
        const ssize_t count = ::read(source, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        write(buffer, static_cast<std::size_t>(count));
    }
    ::close(source);
    return *this;
}

bool TSignalSafeWriter::close()
{
    if (m_fileDescriptor >= 0) {
        if (::close(m_fileDescriptor) != 0 && errno != EINTR)
            m_ok = false;
        m_fileDescriptor = -1;
    }
    return m_ok;
}

TSignalSafePath::TSignalSafePath(const char* first, const char* second, const char* third, const char* fourth)
{
    std::size_t length = 0;
    for (const char* part : {first, second, third, fourth}) {
        const std::size_t partLength = std::strlen(part);
        if (length + partLength >= CAPACITY) {
            m_text[0] = '\0';
            return;
        }
        std::memcpy(m_text + length, part, partLength);
        length += partLength;
    }
    m_text[length] = '\0';
}

}  // namespace shared
