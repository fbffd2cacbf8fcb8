#pragma once

#include <QtGlobal>

namespace marok::game {

// The experience still missing to reach `level`; 0 once `experience` reaches it.
qint64 remainingExperienceForLevel(quint16 level, qint64 experience);

}  // namespace marok::game
