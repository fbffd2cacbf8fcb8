#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

// The asset set a benchmark reads: MAROK_BENCH_ASSETKIT_DIR when set, else the large kit when it
// was built, else the small one. The including target defines both kit directories.
inline QString benchmarkAssetKitDirectory()
{
    const QByteArray chosen = qgetenv("MAROK_BENCH_ASSETKIT_DIR");
    if (!chosen.isEmpty())
        return QString::fromLocal8Bit(chosen);
    const QString large = QStringLiteral(MAROK_ASSETKIT_LARGE_DIR);
    if (QFile::exists(QDir(large).filePath(QStringLiteral("assetkit-manifest.json"))))
        return large;
    return QStringLiteral(MAROK_ASSETKIT_SMALL_DIR);
}
