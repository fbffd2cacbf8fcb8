#pragma once

#include "shared/models/partialupdatevectorabstractlistmodel.h"

#include <QString>
#include <QStringList>

namespace marok::gamewindow {

// One line of the hunting session's kill or loot list, known by what it counts.
struct THuntingSessionLine
{
    QString key;
    QString text;

    const QString& identifier() const { return key; }
    bool operator==(const THuntingSessionLine& other) const { return key == other.key && text == other.text; }
};

// The lines of one list of the hunting session analyser as rows: a new list is merged in, so a
// changed count redraws its own line alone, however long the hunt's list is.
class THuntingSessionLinesModel : public ::shared::TPartialUpdateVectorAbstractListModel<THuntingSessionLine>
{
    Q_OBJECT

public:
    enum ERole : int { LineRole = Qt::UserRole + 1 };

    explicit THuntingSessionLinesModel(QObject* pParent = nullptr);
    ~THuntingSessionLinesModel() override;

    QHash<int, QByteArray> roleNames() const override;
    // `keys` name what each of `lines` counts, in the same order.
    void setLines(const QStringList& keys, const QStringList& lines);
    QStringList lines() const;

protected:
    QVariant entryData(const THuntingSessionLine& entry, int role) const override;
};

}  // namespace marok::gamewindow
