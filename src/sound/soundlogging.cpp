/*
 * Defines the sound code's logging categories; a rule such as sound.*=true reaches the four dotted
 * ones but not plain sound.
 */
#include "sound/soundlogging.h"

namespace marok::sound {

Q_LOGGING_CATEGORY(soundLog, "sound", QtFatalMsg)
Q_LOGGING_CATEGORY(soundFadesLog, "sound.fades", QtFatalMsg)
Q_LOGGING_CATEGORY(soundMusicLog, "sound.music", QtFatalMsg)
Q_LOGGING_CATEGORY(soundAmbienceLog, "sound.ambience", QtFatalMsg)
Q_LOGGING_CATEGORY(soundAmbienceObjectSoundsLog, "sound.ambience.objectsounds", QtFatalMsg)

}  // namespace marok::sound
