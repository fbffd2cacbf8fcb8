#pragma once

namespace marok::sound {

// Whether the audio library can open an output device. Asked once per process; the first
// call that finds none logs it once and mutes the audio library's own error stream, which
// would otherwise report every sound object made without a device.
bool audioOutputAvailable();

}  // namespace marok::sound
