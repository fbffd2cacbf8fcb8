#pragma once

#include <QMetaType>

namespace shared {

// A progress value as two counts: what is done of how much. Current may exceed total where
// the counting source says so.
struct NormalizedProgress
{
    int current = 0;
    int total = 0;

    bool operator==(const NormalizedProgress& other) const { return current == other.current && total == other.total; }
    bool operator!=(const NormalizedProgress& other) const { return !(*this == other); }
};

// Registers the type for queued signals under its plain and qualified names; safe to call more
// than once.
void registerNormalizedProgressMetaType();

}  // namespace shared

Q_DECLARE_METATYPE(shared::NormalizedProgress)
