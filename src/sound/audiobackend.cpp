/*
 * Defines the virtual destructors through which implementations are destroyed by interface
 * pointer.
 */
#include "sound/audiobackend.h"

namespace marok::sound {

IAudioSource::~IAudioSource() = default;
IAudioBackend::~IAudioBackend() = default;

}  // namespace marok::sound
