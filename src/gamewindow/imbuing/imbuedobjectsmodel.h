#pragma once

#include "config/sidebarwidgetoptions.h"
#include "imbuing/imbuingrecords.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QSortFilterProxyModel>
#include <QVector>

#include <memory>

namespace marok::config {
class TSidebarOptions;
}

namespace marok::gamewindow {

// The imbued objects the character wears, one row each with its object's item roles and up to
// three imbuements with their remaining time. The times count down between the server's
// reports, by the frame times the countdown step is given.
class TImbuedObjectsModel : public ::shared::TSimpleVectorAbstractListModel<marok::imbuing::TImbuedObjectInformation>
{
public:
    enum ERole : int {
        FIRST_OBJECT_ROLE = Qt::UserRole + 1,  // 257, typeID; the item roles follow to 267.
        INVENTORY_POSITION_ROLE = FIRST_OBJECT_ROLE + 11,
        SLOT_COUNT_ROLE,
        FIRST_IMBUEMENT_ROLE,  // 270: name, icon, time text, milliseconds, visualization.
    };
    static constexpr int ROLES_PER_IMBUEMENT = 5;
    static constexpr int SHOWN_IMBUEMENTS = 3;
    enum EImbuementRole : int { NAME = 0, ICON_ID, REMAINING_TIME_STRING, REMAINING_TIME_MS, VISUALIZATION };
    // Steps closer together than this change nothing.
    static constexpr qint64 COUNTDOWN_STEP_MILLISECONDS = 1000;

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;
    static int imbuementRole(int imbuement, EImbuementRole role);

    // The frame's time in milliseconds. The first step only records it; later ones subtract the
    // whole time since the last step that counted from every running imbuement, down to 0.
    void countDown(qint64 nowMilliseconds);

protected:
    QVariant entryData(const marok::imbuing::TImbuedObjectInformation& row, int role) const override;

private:
    qint64 m_lastStepMilliseconds = 0;
    bool m_stepped = false;
    // Kept so that a step allocates nothing.
    const QVector<int> m_countdownRoles = countdownRoles();

    static QVector<int> countdownRoles();
};

// The rows whose imbuements' remaining times match a shown band of the character's tracker
// options; rows keep the storage's order. Without options every band is shown.
class TImbuedObjectsSortFilterProxyModel : public QSortFilterProxyModel
{
public:
    explicit TImbuedObjectsSortFilterProxyModel(QObject* pParent = nullptr);
    ~TImbuedObjectsSortFilterProxyModel() override;

    TImbuedObjectsModel& imbuedObjects() { return m_model; }
    void setSidebarOptions(std::shared_ptr<marok::config::TSidebarOptions> pSidebarOptions);
    void onOptionsChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TImbuedObjectsModel m_model;
    std::shared_ptr<marok::config::TSidebarOptions> m_pSidebarOptions;
};

// Which band of remaining time a row's imbuement falls in, by the tracker's four flags.
bool imbuementTimeIsShown(qint64 remainingMilliseconds, const marok::config::TImbuementTrackerWidgetOptions& options);

}  // namespace marok::gamewindow
