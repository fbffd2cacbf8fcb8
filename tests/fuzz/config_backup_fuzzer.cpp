// Feeds arbitrary files to the reader of an options backup, the ZIP archive the player picks to
// import: its directory, entry names, declared and real sizes, and the restore that writes the
// entries back. An archive the reader refuses is the import's error message; any crash,
// sanitizer report or other escaping exception is a finding, and so is a restore that writes a
// file outside the target directory or outside the directories it was allowed.
#include "config/configbackup.h"
#include "fuzzcoreapplication.h"
#include "fuzzmemoryfiles.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace config_backup_fuzzer {

const QString BACKUP_PATH = QStringLiteral("/fuzz/import/backup.zip");
const QString TARGET = QStringLiteral("/fuzz/userdata");
const QStringList ALLOWED{QStringLiteral("conf"), QStringLiteral("characterdata")};

bool isAllowedTarget(const QString& path)
{
    for (const QString& directory : ALLOWED) {
        if (path.startsWith(TARGET + QLatin1Char('/') + directory + QLatin1Char('/')))
            return true;
    }
    return false;
}

}  // namespace config_backup_fuzzer

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace config_backup_fuzzer;
    using marok::config::TConfigBackupReader;
    auto pFiles = std::make_shared<marok::fuzz::TFuzzMemoryFiles>();
    pFiles->setFile(BACKUP_PATH, QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));
    try {
        const TConfigBackupReader reader(pFiles, BACKUP_PATH, ALLOWED);
        reader.restore(QDir(TARGET));
    } catch (const TConfigBackupReader::TConfigBackupException&) {
        return 0;
    }
    for (const QString& path : pFiles->paths()) {
        if (path != BACKUP_PATH && !isAllowedTarget(path))
            std::abort();
    }
    return 0;
}
