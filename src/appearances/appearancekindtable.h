#pragma once

#include "appearances/appearancetypesets.h"

#include <QtGlobal>

#include <memory>

namespace marok::appearances {

// The kind of every type id in one flat table. Codecs ask for the kind of every object they
// read; a table slot answers at the cost of one load, where the sets cost up to eight hash
// lookups per object.
class TAppearanceKindTable
{
public:
    // Every type is plain.
    TAppearanceKindTable();
    explicit TAppearanceKindTable(const TAppearanceTypeSets& sets);

    // The same answer as `TAppearanceTypeSets::kindOf` for the sets the table was made from.
    EAppearanceTypeKind kindOf(quint16 typeId) const { return m_kinds[typeId]; }

private:
    // Zeroed at once (None is 0) rather than filled slot by slot: every session, recording and
    // stream decoder makes a table, and filling its 65,536 slots one at a time cost more than
    // reading a small recording.
    std::unique_ptr<EAppearanceTypeKind[]> m_kinds;
};

}  // namespace marok::appearances
