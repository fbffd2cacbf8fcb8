// Feeds arbitrary files to the reader of a character's settings: the fourteen section files in
// the character's folder, each read over its defaults and handed to its section as the client
// loads a character. The first byte chooses the file; the others are missing, as for a
// character that never saved them. Sections whose classes belong to the session (the status
// bar, the outfit dialog) and those that need the appearances are kept as read. Any crash,
// sanitizer report or escaping exception is a finding.
#include "config/actionbaroptions.h"
#include "config/characterconfigurationmanagerbase.h"
#include "config/retainedjsonsection.h"
#include "config/sidebaroptions.h"
#include "cyclopedia/cyclopediamapcharacterconfigurationstorage.h"
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/progressstorage.h"
#include "fuzzcoreapplication.h"
#include "fuzzmemoryfiles.h"
#include "questlog/questlogstorage.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace character_files_fuzzer {

using namespace marok::config;

constexpr quint32 CHARACTER_ID = 1;

struct TFuzzedCharacter
{
    TFuzzedCharacter()
        : pFiles(std::make_shared<marok::fuzz::TFuzzMemoryFiles>())
        , pHelper(std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(base.path()), pFiles))
        , pSidebars(std::make_shared<TSidebarOptions>())
        , pActionBars(std::make_shared<TActionBarOptions>())
        , manager(pHelper, pSidebars, pActionBars)
    {
        auto pProgress = std::make_shared<marok::cyclopedia::TProgressStorage>();
        sections = {
            pSidebars,
            pActionBars,
            pProgress,
            std::make_shared<marok::cyclopedia::THuntingSessionStorage>(pProgress),
            std::make_shared<marok::cyclopedia::TCyclopediaMapCharacterConfigurationStorage>(),
            std::make_shared<marok::cyclopedia::TDamageInputStorage>(),
            std::make_shared<marok::cyclopedia::TImpactStorage>(),
            std::make_shared<marok::cyclopedia::TItemPriceStorage>(),
            std::make_shared<marok::quickloot::TQuickLootBlackWhitelistStorage>(),
            std::make_shared<marok::questlog::TQuestLogStorage>(),
            std::make_shared<TRetainedJsonSection>(QStringLiteral("gainandwaste")),
            std::make_shared<TRetainedJsonSection>(QStringLiteral("itemtracking")),
            std::make_shared<TRetainedJsonSection>(QStringLiteral("statusBarData")),
            std::make_shared<TRetainedJsonSection>(QStringLiteral("outfitdialog")),
        };
        manager.setSections(sections);
    }

    QTemporaryDir base;
    std::shared_ptr<marok::fuzz::TFuzzMemoryFiles> pFiles;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pHelper;
    std::shared_ptr<TSidebarOptions> pSidebars;
    std::shared_ptr<TActionBarOptions> pActionBars;
    std::vector<std::shared_ptr<ICharacterConfigurationBase>> sections;
    TCharacterConfigurationManagerBase manager;
};

}  // namespace character_files_fuzzer

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace character_files_fuzzer;
    if (size == 0)
        return 0;
    static TFuzzedCharacter character;
    const auto& pSection = character.sections.at(data[0] % character.sections.size());
    const QDir folder = character.pHelper->getCharacterDataSubdirectory(QString::number(CHARACTER_ID));
    character.pFiles->clear();
    character.pFiles->setFile(folder.filePath(pSection->getKey() + QStringLiteral(".json")),
                              QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<int>(size - 1)));
    character.manager.loadConfigurationForCharacter(CHARACTER_ID);
    // What the sections queued while reading, as the client's event loop would deliver it.
    QCoreApplication::processEvents();
    return 0;
}
