#pragma once

#include <cstddef>
#include <cstdint>

namespace shared {

// Writes text and numbers to a file descriptor with nothing but write(2): usable inside a signal
// handler, where neither the heap nor stdio may be touched. Failures are remembered, not thrown.
class TSignalSafeWriter
{
public:
    // Creates or truncates `path` (mode 0600); `isOk` tells whether it opened.
    explicit TSignalSafeWriter(const char* path);
    ~TSignalSafeWriter();
    TSignalSafeWriter(const TSignalSafeWriter&) = delete;
    TSignalSafeWriter& operator=(const TSignalSafeWriter&) = delete;

    int fileDescriptor() const { return m_fileDescriptor; }
    bool isOk() const { return m_ok; }

    TSignalSafeWriter& write(const char* data, std::size_t length);
    TSignalSafeWriter& write(const char* text);
    TSignalSafeWriter& writeDecimal(std::uint64_t value);
    TSignalSafeWriter& writeHex(std::uint64_t value);
    // Copies whatever `path` holds (e.g. /proc/self/maps) into this file.
    TSignalSafeWriter& copyFile(const char* path);
    // Closes the file; false when any write or the close failed.
    bool close();

private:
    int m_fileDescriptor = -1;
    bool m_ok = false;
};

// A zero-terminated path joined from parts in a fixed buffer, for building file names in a
// signal handler. Too long a path gives an empty text.
class TSignalSafePath
{
public:
    TSignalSafePath(const char* first, const char* second, const char* third = "", const char* fourth = "");
    const char* text() const { return m_text; }
    bool isEmpty() const { return m_text[0] == '\0'; }

private:
    static constexpr std::size_t CAPACITY = 4096;
    char m_text[CAPACITY];
};

}  // namespace shared
