/*
 * Finds out once per process whether a default output device opens, and adjusts the libraries'
 * error output to the answer.
 */
#include "sound/audiooutput.h"

#include "sound/audiolibrarymessages.h"

#include <QDebug>

#include <AL/alc.h>
#include <SFML/System/Err.hpp>

#include <mutex>

namespace marok::sound {

namespace {

bool probeAudioOutput()
{
    ALCdevice* pDevice = alcOpenDevice(nullptr);
    if (!pDevice)
        return false;
    alcCloseDevice(pDevice);
    return true;
}

}  // namespace

bool audioOutputAvailable()
{
    static std::once_flag probed;
    static bool available = false;
    // Threads that call during the probe wait here, so none reads `available` too early.
    std::call_once(probed, [] {
        // Has to run before the probe opens the device.
        quietAudioLibraryMessages();
        available = probeAudioOutput();
        if (available) {
            restoreAlsaMessages();
        } else {
            qWarning() << "no audio output device could be opened; sounds play silently";
            sf::err().rdbuf(nullptr);
        }
    });
    return available;
}

}  // namespace marok::sound
