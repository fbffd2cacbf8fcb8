#pragma once

#include <QMetaType>

namespace marok::creatures {

// A creature's sex, numbered as on the wire.
enum class ECreatureSex : int {
    MALE = 1,
    FEMALE = 2,
};

}  // namespace marok::creatures

Q_DECLARE_METATYPE(marok::creatures::ECreatureSex)
