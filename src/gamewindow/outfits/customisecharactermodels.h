#pragma once

#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QJsonObject>
#include <QSortFilterProxyModel>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::gamewindow {

using EOutfitSource = marok::qmlcomponents::TMarokEnumsQmlType::EOutfitSource;
using EOutfitType = marok::qmlcomponents::TMarokEnumsQmlType::EOutfitType;

// The genders of an outfit; the values are the outfit dialog controller's.
enum EOutfitGenderValue : int {
    OUTFIT_GENDER_MALE = 0,
    OUTFIT_GENDER_FEMALE = 1,
    OUTFIT_GENDER_UNKNOWN = 2,
};

// The model's `count` follows its rows: rowCountChanged after rows come or go.
template <typename TModel>
void announceRowCountChanges(TModel* pModel)
{
    QObject::connect(pModel, &QAbstractItemModel::rowsInserted, pModel, &TModel::rowCountChanged);
    QObject::connect(pModel, &QAbstractItemModel::rowsRemoved, pModel, &TModel::rowCountChanged);
}

// One outfit, mount or familiar of the outfit dialog's lists.
struct TCustomiseCharacterOutfitData
{
    quint16 outfitId = 0;
    QString outfitName;
    // Bit 0 the first add-on, bit 1 the second.
    quint8 addons = 0;
    EOutfitSource outfitSource = EOutfitSource::OutfitSourceStandard;
    EOutfitType outfitType = EOutfitType::OutfitTypeOwned;
    quint32 offerId = 0;
    bool canBeColorized = false;
    int outfitGender = OUTFIT_GENDER_UNKNOWN;
    // The same outfit's id for the other gender; the own id without one, 0 for mounts and
    // familiars.
    quint16 otherGenderOutfitId = 0;
};

// The rows of one of the outfit dialog's lists.
class TCustomiseCharacterModel : public ::shared::TSimpleVectorAbstractListModel<TCustomiseCharacterOutfitData>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole : int {
        OUTFIT_ID_ROLE = Qt::UserRole + 1,
        OUTFIT_NAME_ROLE,
        OUTFIT_SOURCE_ROLE,
        OUTFIT_TYPE_ROLE,
        FIRST_ADDON_ROLE,
        SECOND_ADDON_ROLE,
        CAN_BE_COLORIZED_ROLE,
        OFFER_ID_ROLE,
        OUTFIT_GENDER_ROLE,
        OTHER_GENDER_OUTFIT_ID_ROLE,
    };

    explicit TCustomiseCharacterModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const TCustomiseCharacterOutfitData& row, int role) const override;
};

// One list of the outfit dialog, owned ones first (then the unavailable golden and token outfits,
// then the rest), by id within a rank; filtered by ownership and by a part of the name.
class TCustomizeCharacterSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(bool showOnlyOwnOutfits READ getShowOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY filterChanged)
    Q_PROPERTY(QString outfitNameFilter READ getOutfitNameFilter WRITE setOutfitNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int numberOfOwnedOutfits READ getNumberOfOwnedOutfits CONSTANT)

public:
    explicit TCustomizeCharacterSortProxyModel(QObject* pParent = nullptr);
    ~TCustomizeCharacterSortProxyModel() override;

    TCustomiseCharacterModel& sourceRows() { return m_model; }
    const TCustomiseCharacterModel& sourceRows() const { return m_model; }

    bool getShowOnlyOwnOutfits() const { return m_showOnlyOwnOutfits; }
    QString getOutfitNameFilter() const { return m_outfitNameFilter; }
    int getNumberOfOwnedOutfits() const;
    void setShowOnlyOwnOutfits(bool value);
    void setOutfitNameFilter(const QString& value);

    Q_INVOKABLE void resetFilter();

Q_SIGNALS:
    void filterChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TCustomiseCharacterModel m_model;
    bool m_showOnlyOwnOutfits = false;
    QString m_outfitNameFilter;
};

std::unique_ptr<TCustomizeCharacterSortProxyModel> createCustomizeCharacterSortProxyModel();

// The saved presets as their JSON objects, each with whether everything in it is owned.
class TOutfitPresetsModel : public ::shared::TSimpleVectorAbstractListModel<QJsonObject>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole : int {
        JSON_DATA_ROLE = Qt::UserRole + 1,
        EVERYTHING_OWNED_ROLE,
    };

    explicit TOutfitPresetsModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const QJsonObject& row, int role) const override;
};

}  // namespace marok::gamewindow
