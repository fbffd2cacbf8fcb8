// Feeds arbitrary files to the user's "clientoptions.json" as the client loads it at start, and
// checks that options that were read survive a save and a load unchanged: otherwise a value
// changes at every start of the client. Any crash, sanitizer report or escaping exception is a
// finding as well.
#include "fuzzclientoptions.h"
#include "fuzzcoreapplication.h"
#include "fuzzmemoryfiles.h"

#include <QByteArray>
#include <QJsonDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <unordered_set>

namespace client_options_roundtrip_fuzzer {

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

// Every load starts from the defaults, so the same document gives the same options, and the
// same save reads back as it did. Most mutations of a document that still loads change only its
// spacing or nothing the options keep, and saving such a document and reading the save back
// took more than the load. The documents read and the saves whose read-back held are
// remembered, and the check is made once for each.
struct TCheckedRoundTrips
{
    TDocumentHashes documents;
    TDocumentHashes survivingSaves;
};

}  // namespace client_options_roundtrip_fuzzer

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace client_options_roundtrip_fuzzer;
    static marok::fuzz::TFuzzedClientOptions<TWatchedMemoryFiles> fuzzed;
    static TCheckedRoundTrips checked;
    fuzzed.load(QByteArray(reinterpret_cast<const char*>(data), static_cast<int>(size)));

    // A document that was read (not refused as damaged) is saved and read back: the second save
    // must equal the first.
    if (!fuzzed.pFiles->lastRead().isObject())
        return 0;
    const std::size_t documentHash = TDocumentHashes::hashOf(fuzzed.pFiles->lastRead().toJson(QJsonDocument::Compact));
    if (checked.documents.contains(documentHash))
        return 0;
    checked.documents.insert(documentHash);
    const QJsonDocument saved = fuzzed.options.toJson();
    const QByteArray savedBytes = saved.toJson(QJsonDocument::Compact);
    const std::size_t savedHash = TDocumentHashes::hashOf(savedBytes);
    if (checked.survivingSaves.contains(savedHash))
        return 0;
    fuzzed.load(savedBytes);
    if (fuzzed.options.toJson() != saved)
        std::abort();
    checked.survivingSaves.insert(savedHash);
    return 0;
}
