#pragma once

#include "game/selectoutfitdialogdata.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QSortFilterProxyModel>
#include <QString>

namespace marok::gamewindow {

// The boss skins a podium offers, in the server's order.
class TBossSkinModel : public ::shared::TSimpleVectorAbstractListModel<marok::game::TBossSkinData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole : int {
        OUTFIT_ID_ROLE = Qt::UserRole + 1,
        OUTFIT_NAME_ROLE,
        OUTFIT_TYPE_ROLE,
        FIRST_ADDON_ROLE,
        SECOND_ADDON_ROLE,
        HEAD_COLOR_ROLE,
        TORSO_COLOR_ROLE,
        LEGS_COLOR_ROLE,
        DETAIL_COLOR_ROLE,
        IS_OBJECT_OUTFIT_ROLE,
        RACE_ROLE,
    };

    explicit TBossSkinModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const marok::game::TBossSkinData& row, int role) const override;
};

// The skins by name, filtered by a part of the name.
class TBossSkinSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString outfitNameFilter READ getOutfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)

public:
    explicit TBossSkinSortProxyModel(QObject* pParent = nullptr);
    ~TBossSkinSortProxyModel() override;

    TBossSkinModel& sourceRows() { return m_model; }
    QString getOutfitNameFilter() const { return m_outfitNameFilter; }
    void setOutfitNameFilter(const QString& value);
    Q_INVOKABLE void resetFilter();
    // The first row (as sorted and filtered) of a skin of that race, -1 for none.
    Q_INVOKABLE int rowOfRace(int race) const;

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TBossSkinModel m_model;
    QString m_outfitNameFilter;
};

}  // namespace marok::gamewindow
