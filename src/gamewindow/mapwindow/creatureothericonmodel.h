#pragma once

#include "shared/models/partialupdatevectorabstractlistmodel.h"

#include <QString>

namespace marok::worldmap {

// One extra icon under a creature's HUD: its image, its count and whether the count shows.
struct TQmlCreatureOtherIconEntry
{
    QString image;
    int value = 0;
    bool showValue = false;

    const QString& identifier() const { return image; }
    bool operator==(const TQmlCreatureOtherIconEntry& other) const
    {
        return image == other.image && value == other.value && showValue == other.showValue;
    }
};

// The extra icons of one HUD, rows identified by their image.
class TCreatureOtherIconModel : public ::shared::TPartialUpdateVectorAbstractListModel<TQmlCreatureOtherIconEntry>
{
    Q_OBJECT

public:
    enum ERole : int {
        ImageRole = Qt::UserRole + 1,
        ValueRole,
        ShowValueRole,
    };

    explicit TCreatureOtherIconModel(QObject* pParent = nullptr);
    ~TCreatureOtherIconModel() override;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const TQmlCreatureOtherIconEntry& entry, int role) const override;
};

}  // namespace marok::worldmap
