/*
 * Keeps a process-wide set of paths, guarded by one mutex, and deletes the files still in it when
 * asked.
 */
#include "shared/files/temporaryfilesatend.h"

#include <QFile>

#include <mutex>
#include <set>

namespace shared {

namespace {

std::mutex listedFilesMutex;

// Made once and never destroyed: the abrupt end may come during static destruction.
std::set<QString>& listedFiles()
{
    static auto* pFiles = new std::set<QString>();
    return *pFiles;
}

}  // namespace

void listTemporaryFileForAbruptEnd(const QString& path)
{
    const std::lock_guard<std::mutex> lock(listedFilesMutex);
    listedFiles().insert(path);
}

void unlistTemporaryFileForAbruptEnd(const QString& path)
{
    const std::lock_guard<std::mutex> lock(listedFilesMutex);
    listedFiles().erase(path);
}

void removeTemporaryFilesListedForAbruptEnd()
{
    const std::lock_guard<std::mutex> lock(listedFilesMutex);
    // The result of remove is ignored, so a file that is already gone does not stop the rest.
    // Clearing the set afterwards makes a second call do nothing.
    for (const QString& path : listedFiles())
        QFile::remove(path);
    listedFiles().clear();
}

}  // namespace shared
