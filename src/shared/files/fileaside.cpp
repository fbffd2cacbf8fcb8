/*
 * Builds an unused, time-stamped name beside a file and renames the file to it.
 */
#include "shared/files/fileaside.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace shared {

QString keptFilePath(const QString& path, const QString& kind)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // One arg call with all the values keeps a "%1" inside the path from being taken for a
    // placeholder.
    QString candidate = QStringLiteral("%1.%2-%3").arg(path, kind, stamp);
    for (int suffix = 1; QFileInfo::exists(candidate); ++suffix)
        candidate = QStringLiteral("%1.%2-%3-%4").arg(path, kind, stamp, QString::number(suffix));
    return candidate;
}

QString moveFileAside(const QString& path, const QString& kind)
{
    const QString keptPath = keptFilePath(path, kind);
    // QFile::rename does not overwrite, so a name taken since the check yields the empty string.
    return QFile::rename(path, keptPath) ? keptPath : QString();
}

}  // namespace shared
