/*
 * Keeps the kill or loot list of a hunt as rows and changes as few of them as it can. A whole list
 * goes through setLines to the base class's merge, while a single looted object goes through
 * mergeLootedItemLine, which finds its row by binary search. The search relies on the rows being
 * in ascending order of type, so setLines must be given loot in that order.
 */
#include "gamewindow/analysers/huntingsessionlinesmodel.h"

#include "gamewindow/analysers/huntingsessionsummary.h"

#include <algorithm>

namespace marok::gamewindow {

namespace {

// identifier() returns a pair that holds a reference, so the empty name has to outlive the call; a
// temporary would leave the reference dangling.
const QString& noName()
{
    static const QString NONE;
    return NONE;
}

}  // namespace

std::pair<quint32, const QString&> THuntingSessionLine::identifier() const
{
    // A looted object keeps its line when its name arrives; the kills have no type.
    return {type, kind == KILLED_MONSTER ? name : noName()};
}

QString huntingSessionLineText(const THuntingSessionLine& line)
{
    return line.kind == THuntingSessionLine::KILLED_MONSTER ? huntingSessionMonsterLine(line.name, line.count)
                                                            : huntingSessionItemLine(line.name, line.count);
}

THuntingSessionLinesModel::THuntingSessionLinesModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

THuntingSessionLinesModel::~THuntingSessionLinesModel() = default;

QHash<int, QByteArray> THuntingSessionLinesModel::roleNames() const
{
    return {{LineRole, "line"}};
}

void THuntingSessionLinesModel::setLines(const std::vector<THuntingSessionLine>& lines)
{
    setEntries(lines);
}

void THuntingSessionLinesModel::mergeLootedItemLine(quint32 objectType, const std::optional<THuntingSessionLine>& line)
{
    const auto found = std::lower_bound(m_rows.begin(), m_rows.end(), objectType,
                                        [](const THuntingSessionLine& row, quint32 type) { return row.type < type; });
    // With types 3, 7 and 9 listed, 7 gives row 1 and is updated or removed there; 8 gives row 2,
    // where it is inserted, or nothing happens if `line` is empty. The number is taken now because
    // erase and insert invalidate the iterator.
    const int row = int(found - m_rows.begin());
    const bool listed = found != m_rows.end() && found->type == objectType;
    if (listed && line) {
        if (!(*found == *line)) {
            *found = *line;
            Q_EMIT dataChanged(index(row), index(row));
        }
    } else if (listed) {
        // Qt requires the announcement before the rows change and the matching end call after, or
        // attached views and proxies lose track of their indexes.
        beginRemoveRows(QModelIndex(), row, row);
        m_rows.erase(found);
        endRemoveRows();
    } else if (line) {
        beginInsertRows(QModelIndex(), row, row);
        m_rows.insert(found, *line);
        endInsertRows();
    }
}

QStringList THuntingSessionLinesModel::lines() const
{
    QStringList texts;
    for (const THuntingSessionLine& row : entries())
        texts.append(huntingSessionLineText(row));
    return texts;
}

QVariant THuntingSessionLinesModel::entryData(const THuntingSessionLine& entry, int role) const
{
    return role == LineRole ? QVariant(huntingSessionLineText(entry)) : QVariant();
}

}  // namespace marok::gamewindow
