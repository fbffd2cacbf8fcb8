#pragma once

#include <QtGlobal>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::cyclopedia {

// How many items an object instance stands for in the analysers: the stack size of a
// cumulative object, else 1. An instance of a cumulative type that is not a stack counts as 1.
quint32 analyserItemCount(const marok::appearances::TAppearanceInstance& instance);

}  // namespace marok::cyclopedia
