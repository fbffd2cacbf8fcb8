#pragma once

#include <QtGlobal>

namespace marok::sound {

// The 16-bit id of a sound, numeric sound effect, music template, ambience stream or ambience
// object stream; 0 means none. The asset's ids are 32 bits wide; only the low 16 are kept.
using TSoundEffectID = quint16;

}  // namespace marok::sound
