#include "gamewindow/widgets/huntingsessionlinesmodel.h"

namespace marok::gamewindow {

THuntingSessionLinesModel::THuntingSessionLinesModel(QObject* pParent)
    : TPartialUpdateVectorAbstractListModel(pParent)
{
}

THuntingSessionLinesModel::~THuntingSessionLinesModel() = default;

QHash<int, QByteArray> THuntingSessionLinesModel::roleNames() const
{
    return {{LineRole, "line"}};
}

void THuntingSessionLinesModel::setLines(const QStringList& keys, const QStringList& lines)
{
    std::vector<THuntingSessionLine> rows;
    rows.reserve(std::size_t(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        rows.push_back({keys.value(i), lines[i]});
    setEntries(rows);
}

QStringList THuntingSessionLinesModel::lines() const
{
    QStringList texts;
    for (const THuntingSessionLine& row : entries())
        texts.append(row.text);
    return texts;
}

QVariant THuntingSessionLinesModel::entryData(const THuntingSessionLine& entry, int role) const
{
    return role == LineRole ? QVariant(entry.text) : QVariant();
}

}  // namespace marok::gamewindow
