#pragma once

#include "cyclopedia/houseinformation.h"
#include "cyclopedia/housesstorage.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QCollator>
#include <QObject>
#include <QSortFilterProxyModel>
#include <QVariantMap>

#include <array>

namespace marok::gamewindow {

// The houses of the houses tab as rows with ready texts: states, dates, durations and why an
// action is refused.
class THousesModel : public ::shared::TSimpleVectorAbstractListModel<marok::cyclopedia::THouseInformation>
{
    Q_OBJECT

public:
    enum ERole {
        HouseIdRole = Qt::UserRole + 1,
        NameRole,
        SizeRole,
        MaxBedsRole,
        RentRole,
        StateRole,
        TownRole,
        DescriptionRole,
        IsGuildHallRole,
        IsShopRole,
        IsRentableRole,
        ShortStatusStringRole,
        HasBidsRole,
        HighestBidderNameRole,
        HighestBidRole,
        TimeUntilAuctionEndRole,
        TimeUntilAuctionEndStringRole,
        AuctionEndStringRole,
        AuctionEndStringMultiRole,
        OwnLimitSetRole,
        OwnBidLimitRole,
        DisableBidReasonStringRole,
        RenterNameRole,
        PaidUntilStringRole,
        PaidUntilStringMultiRole,
        IsOwnHouseRole,
        DisableMoveOutReasonStringRole,
        DisableTransferReasonStringRole,
        TransferTimestampStringRole,
        TransferTimestampStringMultiRole,
        NewOwnerNameRole,
        HasNewOwnerAcceptedRole,
        TransferPriceRole,
        IsHouseOfferedToMeRole,
        DisableAcceptTransferReasonStringRole,
        DisableRejectTransferReasonStringRole,
        DisableCancelTransferReasonStringRole,
        MoveOutTimestampStringRole,
        MoveOutTimestampStringMultiRole,
        DisableCancelMoveOutReasonStringRole,
    };

    explicit THousesModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

    // Store only; the next reading of the rows uses them.
    void setCharacterHousesInfo(const marok::cyclopedia::TCharacterHousesInfo& info) { m_characterHousesInfo = info; }
    void setHousesLimits(const std::array<quint8, 3>& limits) { m_housesLimits = limits; }
    const marok::cyclopedia::TCharacterHousesInfo& characterHousesInfo() const { return m_characterHousesInfo; }
    const std::array<quint8, 3>& housesLimits() const { return m_housesLimits; }
    // Announces the rent of every row, and nothing else.
    void setRentFactor(double factor);
    // A rent as shown: the factor taken in whole percent, so that 1.15 makes 100 into 115.
    static quint32 adjustedRent(int rent, double factor);

protected:
    QVariant entryData(const marok::cyclopedia::THouseInformation& house, int role) const override;

private:
    marok::cyclopedia::TCharacterHousesInfo m_characterHousesInfo;
    std::array<quint8, 3> m_housesLimits{};
    double m_rentFactor = 1.0;
};

// The houses of one town, type and state, sorted as the player chose.
class THousesSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(int houseIdEnumValue READ getHouseIdEnumValue CONSTANT FINAL)

public:
    explicit THousesSortProxyModel(QObject* pParent = nullptr);

    THousesModel& housesModel() { return m_model; }
    int getHouseIdEnumValue() const { return THousesModel::HouseIdRole; }

    QString townFilter() const { return m_townFilter; }
    int stateFilter() const { return m_stateFilter; }
    int houseTypeFilter() const { return m_houseTypeFilter; }
    int sortOrder() const { return m_sortOrder; }
    // Each stores a changed value, filters and sorts again and announces it; false when unchanged.
    bool setTownFilter(const QString& town);
    bool setStateFilter(int state);
    bool setHouseTypeFilter(int houseType);
    bool setSortOrder(int sortOrder);
    // Filters and sorts again after the rows changed.
    void refilter();
    // The roles of the shown house with that id by name; empty when no shown row has it.
    Q_INVOKABLE QVariantMap rowOfHouse(unsigned HouseId) const;
    // Every town, houses and flats, by name; the state filter stays. Announces no filter.
    void resetFiltersQuietly();

Q_SIGNALS:
    void townFilterChanged();
    void stateFilterChanged();
    void houseTypeFilterChanged();
    void sortOrderChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    THousesModel m_model;
    QCollator m_collator;
    QString m_townFilter;
    int m_stateFilter = int(qmlcomponents::TMarokEnumsQmlType::EHouseState::HouseStateAllStates);
    int m_houseTypeFilter = 0;
    int m_sortOrder = 0;
};

// One entry of the state combo box.
class THousStateFilterOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT FINAL)
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::EHouseState state READ getState CONSTANT FINAL)

public:
    THousStateFilterOption(QString text, qmlcomponents::TMarokEnumsQmlType::EHouseState state, QObject* pParent);
    QString getText() const { return m_text; }
    qmlcomponents::TMarokEnumsQmlType::EHouseState getState() const { return m_state; }

private:
    QString m_text;
    qmlcomponents::TMarokEnumsQmlType::EHouseState m_state;
};

// One entry of the sort combo box.
class THousSortOption : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText CONSTANT FINAL)
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::EHousSortOrder sortOrder READ getSortOrder CONSTANT FINAL)

public:
    THousSortOption(QString text, qmlcomponents::TMarokEnumsQmlType::EHousSortOrder sortOrder, QObject* pParent);
    QString getText() const { return m_text; }
    qmlcomponents::TMarokEnumsQmlType::EHousSortOrder getSortOrder() const { return m_sortOrder; }

private:
    QString m_text;
    qmlcomponents::TMarokEnumsQmlType::EHousSortOrder m_sortOrder;
};

}  // namespace marok::gamewindow
