/*
 * Finds the line of Linux's process status text that starts with the field's name and converts its
 * kB figure to bytes.
 */
#include "main/processmemory.h"

#include <QFile>
#include <QString>

namespace marok::test {

qint64 processMemoryBytes(qint64 pid, const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // "VmHWM:     37632 kB"
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The colon keeps a field from matching a longer name; 37632 kB gives 38535168.
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

}  // namespace marok::test
