#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::screenshot {

// The frames of one event with the names they are saved under, settled on the GUI thread.
struct TScreenshotSaveJob
{
    QVector<QImage> images;
    QStringList fileNames;
};

struct TScreenshotSaveResult
{
    bool saved = false;
    // Why the files could not all be written; files written before the failure stay.
    QString errorText;
};

// Writes the job's files into the screenshots directory, in order. Runs on a worker thread and
// never throws: any failure is the result's error text.
TScreenshotSaveResult saveScreenshotFiles(
    const std::shared_ptr<marok::shared::TMarokFileSystemHelper>& pFileSystemHelper,
    const TScreenshotSaveJob& job) noexcept;

}  // namespace marok::screenshot
