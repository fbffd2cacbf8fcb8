/*
 * Supplies the character auction's lists to QML: three flat list models, and two sorting proxies
 * that each show one half of a highlight list. A proxy owns its source model and shares a
 * selection set with its creator; a row passes when its presence in that set fits the proxy's mode
 * and the filter text matches. New highlights go into the source model first, and then the filter
 * text is cleared and the rows are filtered and sorted again.
 */
#include "gamewindow/charactertrade/charactertradelistmodels.h"

#include "gamewindow/framework/rowcountsignal.h"

namespace marok::gamewindow {

TCharacterTradeNotificationsAbstractListModel::TCharacterTradeNotificationsAbstractListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    emitRowCountChangedOnRowChanges(this);
}

QHash<int, QByteArray> TCharacterTradeNotificationsAbstractListModel::roleNames() const
{
    // QML delegates read the rows by these names, so a renamed role breaks its bindings without a
    // compile error.
    return {{NotificationRole, "notification"}, {StatusRole, "status"}};
}

QVariant TCharacterTradeNotificationsAbstractListModel::entryData(const TCharacterTradeNotification& row,
                                                                  int role) const
{
    switch (role) {
    case NotificationRole:
        return row.notification;
    case StatusRole:
        return row.status;
    default:
        // A role the model does not know gives an invalid QVariant, as Qt expects.
        return {};
    }
}

TItemHighlightsAbstractListModel::TItemHighlightsAbstractListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    emitRowCountChangedOnRowChanges(this);
}

QHash<int, QByteArray> TItemHighlightsAbstractListModel::roleNames() const
{
    return {{IdRole, "id"},
            {NameRole, "name"},
            {DescriptionRole, "description"},
            {AmountRole, "amount"},
            {UpgradeTierRole, "upgradetier"}};
}

QVariant TItemHighlightsAbstractListModel::entryData(const TItemHighlight& row, int role) const
{
    switch (role) {
    case IdRole:
        return int(row.id);
    case NameRole:
        return row.name;
    case DescriptionRole:
        return row.description;
    case AmountRole:
        return row.amount;
    case UpgradeTierRole:
        return int(row.upgradeTier);
    default:
        return {};
    }
}

TTextualHighlightsAbstractListModel::TTextualHighlightsAbstractListModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
    emitRowCountChangedOnRowChanges(this);
}

QHash<int, QByteArray> TTextualHighlightsAbstractListModel::roleNames() const
{
    return {{CategoryRole, "category"},
            {HighlightIdRole, "highlightid"},
            {HighlightRole, "highlight"},
            {CategoryIconRole, "categoryicon"}};
}

QVariant TTextualHighlightsAbstractListModel::entryData(const TTextualHighlight& row, int role) const
{
    switch (role) {
    case CategoryRole:
        return row.category;
    case HighlightIdRole:
        return row.highlightId;
    case HighlightRole:
        return row.highlight;
    case CategoryIconRole:
        return row.categoryIcon;
    default:
        return {};
    }
}

THighlightsSortProxyModelBase::THighlightsSortProxyModelBase(bool selectedMode, QObject* pParent)
    : QSortFilterProxyModel(pParent)
    , m_selectedMode(selectedMode)
{
    emitRowCountChangedOnRowChanges(this);
    // Rebuilding or sorting the proxy reports a changed layout and not inserted or removed rows,
    // so the count needs this second route to QML.
    connect(this, &QAbstractItemModel::layoutChanged, this, &THighlightsSortProxyModelBase::rowCountChanged);
}

void THighlightsSortProxyModelBase::attachSource(QAbstractItemModel* pSource)
{
    setSourceModel(pSource);
    // Without a sort column the proxy would keep the source's order and never ask lessThan.
    sort(0, Qt::AscendingOrder);
}

void THighlightsSortProxyModelBase::setFilterString(const QString& filterString)
{
    if (filterString == m_filterString)
        return;
    // Stored before the filter runs, because filterAcceptsRow reads it through matchesFilter.
    m_filterString = filterString;
    invalidateFilter();
    Q_EMIT filterStringChanged();
}

void THighlightsSortProxyModelBase::restartWithNewRows()
{
    // The old text must go before the rows are filtered, or it would still hide some of the new
    // ones. The change signal goes out even when the text was empty already.
    m_filterString.clear();
    invalidateFilter();
    invalidate();
    Q_EMIT filterStringChanged();
}

bool THighlightsSortProxyModelBase::matchesFilter(const QString& text) const
{
    // An empty filter text is contained in every string, so it lets all rows of the mode through.
    return text.contains(m_filterString, Qt::CaseInsensitive);
}

TItemHighlightsSortProxyModel::TItemHighlightsSortProxyModel(bool selectedMode,
                                                             std::shared_ptr<trade::THighlightedObjectSet> pSelection,
                                                             QObject* pParent)
    : THighlightsSortProxyModelBase(selectedMode, pParent)
    , m_pSelection(std::move(pSelection))
{
    // Done here and not in the base constructor: m_source does not exist until the base is built,
    // and only now do filterAcceptsRow and lessThan reach this class's versions.
    attachSource(&m_source);
}

void TItemHighlightsSortProxyModel::setHighlights(const std::vector<TItemHighlight>& highlights)
{
    m_source.setEntries(highlights);
    restartWithNewRows();
}

bool TItemHighlightsSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The row number indexes the entries directly below, so it is checked first. The list is flat,
    // so a row under a valid parent is refused.
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_source.rowCount())
        return false;
    const TItemHighlight& row = m_source.entries()[std::size_t(sourceRow)];
    // Identity is id and tier together: with id 3000 at tier 0 selected, id 3000 at tier 1 stays
    // on offer. Without a selection set nothing counts as selected, so offer mode shows all
    // matching rows and selected mode none. The set is read while filtering, so a change in it
    // shows once the filter runs again.
    const bool selected = m_pSelection && m_pSelection->count(trade::THighlightedObject{row.id, row.upgradeTier}) > 0;
    return passesMode(selected) && matchesFilter(row.name);
}

bool TItemHighlightsSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Compared as numbers, so 900 comes before 3000. Two tiers of one id compare equal.
    return m_source.data(left, TItemHighlightsAbstractListModel::IdRole).toUInt()
        < m_source.data(right, TItemHighlightsAbstractListModel::IdRole).toUInt();
}

TTextualHighlightsSortProxyModel::TTextualHighlightsSortProxyModel(bool selectedMode,
                                                                   std::shared_ptr<THighlightIdSet> pSelection,
                                                                   QObject* pParent)
    : THighlightsSortProxyModelBase(selectedMode, pParent)
    , m_pSelection(std::move(pSelection))
{
    attachSource(&m_source);
}

void TTextualHighlightsSortProxyModel::setHighlights(const std::vector<TTextualHighlight>& highlights)
{
    m_source.setEntries(highlights);
    restartWithNewRows();
}

bool TTextualHighlightsSortProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid() || sourceRow < 0 || sourceRow >= m_source.rowCount())
        return false;
    const TTextualHighlight& row = m_source.entries()[std::size_t(sourceRow)];
    // The highlight id alone decides here, so ids must be unique within the list for rows to be
    // selected one by one.
    const bool selected = m_pSelection && m_pSelection->count(row.highlightId) > 0;
    // A hit in either the category or the text is enough, but the mode must fit in both cases.
    return passesMode(selected) && (matchesFilter(row.category) || matchesFilter(row.highlight));
}

bool TTextualHighlightsSortProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    // Lower case on both sides keeps categories that differ only in case together. Rows of one
    // category compare equal.
    return m_source.data(left, TTextualHighlightsAbstractListModel::CategoryRole).toString().toLower()
        < m_source.data(right, TTextualHighlightsAbstractListModel::CategoryRole).toString().toLower();
}

}  // namespace marok::gamewindow
