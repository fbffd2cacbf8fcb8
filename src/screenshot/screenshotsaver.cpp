/*
 * Writes the frames of one job in order and turns every outcome into a value, which the manager
 * reads through a future.
 */
#include "screenshot/screenshotsaver.h"

#include "shared/product/marokfilesystemhelper.h"

#include <exception>

namespace marok::screenshot {

TScreenshotSaveResult saveScreenshotFiles(
    const std::shared_ptr<marok::shared::TMarokFileSystemHelper>& pFileSystemHelper,
    const TScreenshotSaveJob& job) noexcept
{
    TScreenshotSaveResult result;
    // Nothing may leave a task of the thread pool.
    try {
        if (!pFileSystemHelper)
            throw std::runtime_error("No file system helper.");
        for (int index = 0; index < job.images.size() && index < job.fileNames.size(); ++index)
            pFileSystemHelper->saveScreenshot(job.fileNames.at(index), job.images.at(index));
        // Reached only when no write threw. If the second of three fails, the first file stays,
        // the third is not tried and saved remains false.
        result.saved = true;
    } catch (const std::exception& error) {
        result.errorText = QString::fromUtf8(error.what());
    } catch (...) {
        result.errorText = QStringLiteral("Unknown error.");
    }
    return result;
}

}  // namespace marok::screenshot
