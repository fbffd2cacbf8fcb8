#pragma once

#include "gamewindow/prey/preynamesortfilterproxymodel.h"
#include "prey/preytypes.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QString>

#include <vector>

namespace marok::gamewindow {

// One race a hunting-task slot offers, with its name lowered once for the proxy's order.
struct TPreyHuntingTaskRaceRow
{
    prey::TPreyHuntingTaskRaceInfo race;
    QString lowerCaseName;
};

// The races of one hunting-task slot with the amounts and rewards of their lowest and highest
// rating.
class TPreyHuntingTaskRaceInfoModel : public ::shared::TSimpleVectorAbstractListModel<TPreyHuntingTaskRaceRow>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum ERole : int {
        IdRole = Qt::UserRole + 1,
        NameRole,
        SmallHuntAmountRole,
        BigHuntAmountRole,
        SmallHuntAmountMinimumRewardRole,
        BigHuntAmountMinimumRewardRole,
        SmallHuntAmountMaximumRewardRole,
        BigHuntAmountMaximumRewardRole,
        BigHuntAmountUnlockedRole,
        IsPreySelectedRole,
    };

    explicit TPreyHuntingTaskRaceInfoModel(QObject* pParent = nullptr);
    ~TPreyHuntingTaskRaceInfoModel() override;

    int count() const { return rowCount(); }
    QHash<int, QByteArray> roleNames() const override;
    // The rows of the races, in their order.
    void setRaces(const std::vector<prey::TPreyHuntingTaskRaceInfo>& races);

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const TPreyHuntingTaskRaceRow& row, int role) const override;
};

// A slot's races as its views show them: races in use by a prey slot first, then by name,
// filtered by the name the player types. It owns its source.
class TPreyHuntingTaskRaceInfoSortProxyModel : public TPreyOwningNameSortFilterProxyModel<TPreyHuntingTaskRaceInfoModel>
{
    Q_OBJECT

public:
    using TPreyOwningNameSortFilterProxyModel::TPreyOwningNameSortFilterProxyModel;

protected:
    bool isRowInUse(int sourceRow) const override { return row(sourceRow).race.IsActivePrey; }
    const QString& rowName(int sourceRow) const override { return row(sourceRow).race.RaceName; }
    const QString& rowLowerCaseName(int sourceRow) const override { return row(sourceRow).lowerCaseName; }
};

}  // namespace marok::gamewindow
