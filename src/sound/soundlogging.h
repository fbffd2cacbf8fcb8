#pragma once

#include <QLoggingCategory>

namespace marok::sound {

// The sound subsystem's categories. Each enables only fatal messages by default, so their debug
// lines show when Qt's logging rules ask for them.
Q_DECLARE_LOGGING_CATEGORY(soundLog)
Q_DECLARE_LOGGING_CATEGORY(soundFadesLog)
Q_DECLARE_LOGGING_CATEGORY(soundMusicLog)
Q_DECLARE_LOGGING_CATEGORY(soundAmbienceLog)
Q_DECLARE_LOGGING_CATEGORY(soundAmbienceObjectSoundsLog)

}  // namespace marok::sound
