// Feeds arbitrary bytes to the read-back of recorded client messages (talk and the market
// requests), message after message as a recording holds them. A body that runs out is an
// exception the playback stops on; any crash, sanitizer report or other exception is a finding.
#include "fuzzappearancesets.h"
#include "protocol/protobufservermessagetranslator.h"

#include <QBuffer>
#include <QLoggingCategory>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("marok.protocol.*=false"));
    return 0;
}

namespace {

// One translator across inputs, as a playback keeps one: making its object-kind table for every
// input would be most of the work.
struct TFuzzedReadBack
{
    TFuzzedReadBack()
        : translator(marok::fuzz::fuzzAppearanceTypeSets(), buffer)
    {
    }
    QBuffer buffer;
    marok::protocol::TProtobufServerMessageTranslator translator;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TFuzzedReadBack readBack;
    readBack.buffer.setData(reinterpret_cast<const char*>(data), static_cast<int>(size));
    readBack.buffer.open(QIODevice::ReadOnly);
    readBack.translator.resetReadingState();
    try {
        while (!readBack.buffer.atEnd())
            readBack.translator.translateGameclientMessage();
    } catch (const std::runtime_error&) {
    }
    // The input's copy goes with the input: libFuzzer runs an input again to look for leaks
    // whenever it allocated more than it freed.
    readBack.buffer.close();
    readBack.buffer.setData(QByteArray());
    return 0;
}
