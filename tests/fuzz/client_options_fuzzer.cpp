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
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_set>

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

// The options' files in memory, keeping the last document the options read: only JSON objects
// are loaded, and so only those must survive a save and a load. Parsing the input a second time
// for that was a tenth of an input's time.
class TWatchedMemoryFiles : public marok::fuzz::TFuzzMemoryFiles
{
public:
    QJsonDocument readJsonFileAsQJsonDocument(const QString& path, bool& parseFailed) const override
    {
        m_lastRead = TFuzzMemoryFiles::readJsonFileAsQJsonDocument(path, parseFailed);
        return m_lastRead;
    }
    const QJsonDocument& lastRead() const { return m_lastRead; }

private:
    mutable QJsonDocument m_lastRead;
};

// Hashes of documents, so that a check passed once for a document is not made again for it.
// A bound far above what a long run collects keeps the memory flat all the same.
class TDocumentHashes
{
public:
    static std::size_t hashOf(const QByteArray& bytes)
    {
        return std::hash<std::string_view>()(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    bool contains(std::size_t hash) const { return m_hashes.count(hash) != 0; }
    void insert(std::size_t hash)
    {
        if (m_hashes.size() >= (1U << 20))
            m_hashes.clear();
        m_hashes.insert(hash);
    }

private:
    std::unordered_set<std::size_t> m_hashes;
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
    // Every load starts from the defaults, so the same document gives the same options, and the
    // same save reads back as it did. Most mutations of a document that still loads change only
    // its spacing or nothing the options keep, and saving such a document and reading the save
    // back took more than the load. The documents read and the saves whose read-back held are
    // remembered, and the check is made once for each.
    TDocumentHashes checkedDocuments;
    TDocumentHashes survivingSaves;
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
    if (!fuzzed.pFiles->lastRead().isObject())
        return 0;
    const std::size_t documentHash = client_options_fuzzer::TDocumentHashes::hashOf(
        fuzzed.pFiles->lastRead().toJson(QJsonDocument::Compact));
    if (fuzzed.checkedDocuments.contains(documentHash))
        return 0;
    fuzzed.checkedDocuments.insert(documentHash);
    const QJsonDocument saved = fuzzed.options.toJson();
    const QByteArray savedBytes = saved.toJson(QJsonDocument::Compact);
    const std::size_t savedHash = client_options_fuzzer::TDocumentHashes::hashOf(savedBytes);
    if (fuzzed.survivingSaves.contains(savedHash))
        return 0;
    fuzzed.pFiles->setFile(fuzzed.optionsPath, savedBytes);
    fuzzed.options.loadFromFile();
    QCoreApplication::processEvents();
    if (fuzzed.options.toJson() != saved)
        std::abort();
    fuzzed.survivingSaves.insert(savedHash);
    return 0;
}
