#pragma once

#include <QLoggingCategory>

namespace marok::prey {

// Server messages the prey handler had to leave unapplied.
Q_DECLARE_LOGGING_CATEGORY(lcPreyMessages)

}  // namespace marok::prey
