#include "gamewindow/widgets/huntingsessionlinesmodel.h"

#include "gamewindow/widgets/huntingsessionsummary.h"

namespace marok::gamewindow {

namespace {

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
