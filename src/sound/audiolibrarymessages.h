#pragma once

namespace marok::sound {

// On a machine without a sound device OpenAL Soft and alsa-lib report each failed open on the
// terminal, nine lines a time, and SFML opens the device again for each sound buffer made while
// no other holds it. The client says once that sounds play silently (audioOutputAvailable);
// these keep the libraries' own lines off the terminal.

// Before the first call into OpenAL, which reads its log level once, at that call. A log level
// the user set (ALSOFT_LOGLEVEL) is kept.
void quietAudioLibraryMessages();

// After a device opened: alsa-lib's errors reach the terminal again. OpenAL keeps the level it
// read, so a user who wants its messages sets ALSOFT_LOGLEVEL.
void restoreAlsaMessages();

}  // namespace marok::sound
