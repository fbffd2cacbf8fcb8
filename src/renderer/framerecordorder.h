#pragma once

#include "renderer/appearanceinstancespritedrawcommandinfo.h"

#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace marok::renderer {

// Keeps the shown list of a frame's records: the records that are not hidden, by ascending key,
// records with equal keys in their list's order. The list of records keeps its slots from one
// frame to the next, so the order is worked out starting from the last frame's; when no shown
// record moved, the order stays and only the slots that changed are copied into the shown list.
class TFrameRecordOrder
{
public:
    using TRecords = std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>;

    // Makes `shown` the shown list of `records`. `changedSlots` names the records made anew
    // since the last call, in any order; a record not named there may differ from the last call
    // in its hidden flag and highlight mode alone. `shown` is the list of the last call,
    // untouched since.
    void order(const TRecords& records, const std::vector<quint32>& changedSlots, TRecords& shown);
    // The next call orders from scratch, as after a list that is not the last one.
    void forget();

private:
    void orderAnew(const TRecords& records, TRecords& shown);
    void copyChanged(const TRecords& records, const std::vector<quint32>& changedSlots, TRecords& shown);

    // Per record, its packed key with its index, or a value above them all while it is hidden.
    std::vector<quint64> m_keys;
    // m_keys of the last call.
    std::vector<quint64> m_lastKeys;
    // The highlight mode per record in the last call's shown list.
    std::vector<qint32> m_lastHighlights;
    // Per shown record of the last call, its place in the shown list.
    std::vector<quint32> m_shownAt;
    // The last call's order of the shown records, as packed keys.
    std::vector<quint64> m_lastOrder;
    std::vector<quint64> m_scratch;
    // False until the first order and after an order of records too many to pack, whose shown
    // list the kept keys do not describe.
    bool m_remembersLastOrder = false;
};

}  // namespace marok::renderer
