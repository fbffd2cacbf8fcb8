// Feeds arbitrary files to the reader of the user's "clientoptions.json" as the client loads it
// at start: parsing, the upgrade of older versions and every section. A damaged file is a load
// failure the options report; any crash, sanitizer report or escaping exception is a finding.
// Options that were read must also survive a save and a load unchanged.
#include "config/clientoptions.h"
#include "config/defaulthotkeysets.h"
#include "fuzzcoreapplication.h"
#include "fuzzmemoryfiles.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace client_options_fuzzer {

// A few presets in place of the shipped ones: the options complete every set they read with the
// defaults' global shortcuts, and with the shipped hundred of them copying and writing defaults
// was nearly all the work of an input. The readers of the user's file are the same.
class TFuzzDefaultHotkeySets : public marok::config::IDefaultHotkeySets
{
public:
    marok::config::THotkeySet defaultHotkeySet(const QString& setName) const override
    {
        static const marok::config::THotkeyOptions defaults = marok::config::defaultHotkeyOptionsFromDocument(R"({
            "hotkeySets": {
                "GlobalShortcuts": {
                    "chatOff": [ { "keysequence": "Ctrl+B", "actionsetting": { "action": "ToggleBattlelist" } } ],
                    "chatOn": [ { "keysequence": "Ctrl+L", "actionsetting": { "action": "Logout" } } ]
                },
                "Knight": { "chatOff": [ { "keysequence": "F1", "actionsetting": { "chatText": "hi" } } ], "chatOn": [] },
                "Paladin": { "chatOff": [], "chatOn": [] },
                "Sorcerer": { "chatOff": [], "chatOn": [] },
                "Druid": { "chatOff": [], "chatOn": [] }
            }
        })");
        return defaults.getCompleteHotkeySet(setName);
    }
};

// The options' files in memory, telling whether the last document the options read was a JSON
// object: only those are loaded, and so only those must survive a save and a load. Parsing the
// input a second time for that was a tenth of an input's time.
class TWatchedMemoryFiles : public marok::fuzz::TFuzzMemoryFiles
{
public:
    QJsonDocument readJsonFileAsQJsonDocument(const QString& path, bool& parseFailed) const override
    {
        QJsonDocument document = TFuzzMemoryFiles::readJsonFileAsQJsonDocument(path, parseFailed);
        m_lastReadWasObject = document.isObject();
        return document;
    }
    bool lastReadWasObject() const { return m_lastReadWasObject; }

private:
    mutable bool m_lastReadWasObject = false;
};

// One options store across inputs, as the client keeps one: every load starts from the defaults,
// so a value left over from an earlier input is itself a finding.
struct TFuzzedOptions
{
    TFuzzedOptions()
        : pFiles(std::make_shared<TWatchedMemoryFiles>())
        , pHelper(std::make_shared<marok::shared::TMarokFileSystemHelper>(QDir(home.path()), pFiles))
        , optionsPath(pHelper->getConfigFilePath(marok::shared::CLIENT_OPTIONS_FILE_NAME))
        , options(pHelper, std::make_shared<TFuzzDefaultHotkeySets>())
    {
    }
    QTemporaryDir home;
    std::shared_ptr<TWatchedMemoryFiles> pFiles;
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pHelper;
    QString optionsPath;
    marok::config::TClientOptions options;
};

}  // namespace client_options_fuzzer

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using client_options_fuzzer::TFuzzedOptions;
    static TFuzzedOptions fuzzed;
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<int>(size));
    fuzzed.pFiles->setFile(fuzzed.optionsPath, file);
    fuzzed.options.loadFromFile();
    // The change signals the load queued, as the client's event loop would deliver them.
    QCoreApplication::processEvents();

    // A document that was read (not refused as damaged) is saved and read back: the second save
    // must equal the first, or a value changes at every start of the client.
    if (!fuzzed.pFiles->lastReadWasObject())
        return 0;
    const QJsonDocument saved = fuzzed.options.toJson();
    fuzzed.pFiles->setFile(fuzzed.optionsPath, saved.toJson(QJsonDocument::Compact));
    fuzzed.options.loadFromFile();
    QCoreApplication::processEvents();
    if (fuzzed.options.toJson() != saved)
        std::abort();
    return 0;
}
