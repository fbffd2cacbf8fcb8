#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace marok::test {

// A memory figure of a running process from /proc/<pid>/status, in bytes: "VmRSS" for what it
// holds now, "VmHWM" for the most it held so far. -1 when it cannot be read.
qint64 processMemoryBytes(qint64 pid, const QByteArray& field);

}  // namespace marok::test
