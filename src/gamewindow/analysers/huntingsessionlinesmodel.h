#pragma once

#include "shared/models/partialupdatevectorabstractlistmodel.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace marok::gamewindow {

// One line of the hunting session's kill or loot list: what it counts and how many. A looted
// object is known by its type (its name may come later), a kill by the monster's name.
struct THuntingSessionLine
{
    enum EKind { LOOTED_ITEM, KILLED_MONSTER };

    EKind kind = LOOTED_ITEM;
    quint32 type = 0;
    QString name;
    quint32 count = 0;

    std::pair<quint32, const QString&> identifier() const;
    bool operator==(const THuntingSessionLine& other) const
    {
        return kind == other.kind && type == other.type && count == other.count && name == other.name;
    }
};

// The lines of one list of the hunting session analyser as rows: a new list is merged in, so a
// changed count redraws its own line alone, however long the hunt's list is. A line's text is
// written when a view reads it, so the rows that stay the same cost no text.
class THuntingSessionLinesModel : public ::shared::TPartialUpdateVectorAbstractListModel<THuntingSessionLine>
{
    Q_OBJECT

public:
    enum ERole : int { LineRole = Qt::UserRole + 1 };

    explicit THuntingSessionLinesModel(QObject* pParent = nullptr);
    ~THuntingSessionLinesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    void setLines(const std::vector<THuntingSessionLine>& lines);
    // In a list of looted objects, ascending by type: the line of `objectType` as the list now
    // has it, updated in place, inserted at its place, or removed (`line` empty).
    void mergeLootedItemLine(quint32 objectType, const std::optional<THuntingSessionLine>& line);
    QStringList lines() const;

protected:
    QVariant entryData(const THuntingSessionLine& entry, int role) const override;
};

// The line's text, as the list and the summaries show it.
QString huntingSessionLineText(const THuntingSessionLine& line);

}  // namespace marok::gamewindow
