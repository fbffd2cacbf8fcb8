#pragma once

#include <QByteArray>
#include <QtGlobal>

#if defined(__SANITIZE_ADDRESS__)
#define MAROK_TEST_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MAROK_TEST_ADDRESS_SANITIZER 1
#endif
#endif

namespace marok::test {

// A test program is built as every program of its build tree is, so this says whether the
// processes it measures run under the address sanitizer.
#ifdef MAROK_TEST_ADDRESS_SANITIZER
constexpr bool ADDRESS_SANITIZED = true;
#else
constexpr bool ADDRESS_SANITIZED = false;
#endif
// What the address sanitizer's own bookkeeping adds to a process's peak memory while it reads an
// answer: freed blocks wait in its quarantine (256 MB by default) before they are reused, and
// every block has redzones and shadow memory beside it. Still far below the gigabyte an answer
// read without a limit takes, so a bound that allows it still catches that fault.
constexpr qint64 SANITIZER_MEMORY_MARGIN = ADDRESS_SANITIZED ? qint64(320) * 1024 * 1024 : 0;

// A memory figure of a running process from /proc/<pid>/status, in bytes: "VmRSS" for what it
// holds now, "VmHWM" for the most it held so far. -1 when it cannot be read.
qint64 processMemoryBytes(qint64 pid, const QByteArray& field);

}  // namespace marok::test
