// Feeds arbitrary files to the sound readers: the sound catalogue ("sounds.dat", the metadata
// that names every sound file) and a sound effect's file, unpacked first when it is packed, as
// the asset loading hands it over, decoded into a buffer. Bytes that do not parse are logged and
// leave the old tables; a file that does not decode is skipped. Any crash, sanitizer report or
// escaping exception is a finding.
#include "fuzzcoreapplication.h"
#include "shared/compression/containerunpacker.h"
#include "sound/soundmanager.h"
#include "sound/soundmetadatamanager.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace sounds_fuzzer {

// Kept across inputs, as the client keeps them: the effects all take one name, so the manager
// keeps at most one buffer per id the catalogue of the moment gives that name.
struct TFuzzedSounds
{
    TFuzzedSounds()
        : pMetadata(std::make_shared<marok::sound::TSoundMetadataManager>(1.0f))
        , manager(nullptr, pMetadata)
    {
    }
    std::shared_ptr<marok::sound::TSoundMetadataManager> pMetadata;
    marok::sound::TSoundManager manager;
};

}  // namespace sounds_fuzzer

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // No sound device: the decoders are what is fuzzed, not the output.
    qputenv("ALSOFT_DRIVERS", "null");
    marok::fuzz::startQuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static sounds_fuzzer::TFuzzedSounds sounds;
    const QByteArray file(reinterpret_cast<const char*>(data), static_cast<int>(size));
    sounds.pMetadata->loadSounds(file);
    QByteArray effect;
    if (!::shared::unpackContainer(effect, file))
        effect = file;
    sounds.manager.addUncompressedSoundEffectWithFilename(QStringLiteral("effect-a.ogg"), effect);
    return 0;
}
