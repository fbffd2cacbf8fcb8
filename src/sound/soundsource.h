#pragma once

#include <QtGlobal>

namespace marok::sound {

// Who caused a sound. Server effect sounds carry it; game-action sounds and server sound
// triggers are Unspecified.
enum class ESoundSource : qint32 {
    Unspecified = 0,
    Own = 1,
    Others = 2,
    Creature = 3,
};

}  // namespace marok::sound
