#pragma once

namespace marok::sound {

// On a machine without a sound device the audio libraries report each failed open on the
// terminal, several lines for every device the audio library opens, and the audio library opens
// one for each sound buffer made while no other holds it. The client says once that sounds play
// silently (audioOutputAvailable); these keep the libraries' own lines off the terminal.

// Before the first call into the audio library: its log level is read once, at that call. A log
// level the user set (ALSOFT_LOGLEVEL) is kept.
void quietAudioLibraryMessages();

// After a device opened: alsa-lib's errors reach the terminal again. The audio library keeps the
// level it read, so a user who wants its messages sets ALSOFT_LOGLEVEL.
void restoreAlsaMessages();

}  // namespace marok::sound
