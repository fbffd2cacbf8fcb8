#pragma once

#include "shared/models/simplevectorabstractlistmodel.h"
#include "trade/highlightedobject.h"

#include <QSortFilterProxyModel>
#include <QString>

#include <memory>
#include <unordered_set>
#include <vector>

namespace marok::gamewindow {

// A sell condition or confirmation line of the character auction with its state.
struct TCharacterTradeNotification
{
    QString notification;
    // Yes 0, No 1, Warning 2.
    int status = 0;
};

// An object the character may offer as a highlight, with its name and description from the
// appearances.
struct TItemHighlight
{
    quint16 id = 0;
    quint8 upgradeTier = 0;
    QString name;
    QString description;
    quint32 amount = 0;
};

// A short text about the character, in its category.
struct TTextualHighlight
{
    QString categoryIcon;
    QString category;
    quint32 highlightId = 0;
    QString highlight;
};

using THighlightIdSet = std::unordered_set<quint32>;

// The auction's sell conditions and confirmation lines.
class TCharacterTradeNotificationsAbstractListModel
    : public ::shared::TSimpleVectorAbstractListModel<TCharacterTradeNotification>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole { NotificationRole = Qt::UserRole + 1, StatusRole };

    explicit TCharacterTradeNotificationsAbstractListModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const TCharacterTradeNotification& row, int role) const override;
};

class TItemHighlightsAbstractListModel : public ::shared::TSimpleVectorAbstractListModel<TItemHighlight>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole { IdRole = Qt::UserRole + 1, NameRole, DescriptionRole, AmountRole, UpgradeTierRole };

    explicit TItemHighlightsAbstractListModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const TItemHighlight& row, int role) const override;
};

class TTextualHighlightsAbstractListModel : public ::shared::TSimpleVectorAbstractListModel<TTextualHighlight>
{
    Q_OBJECT
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    enum ERole { CategoryRole = Qt::UserRole + 1, HighlightIdRole, HighlightRole, CategoryIconRole };

    explicit TTextualHighlightsAbstractListModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const TTextualHighlight& row, int role) const override;
};

// One of the two views of a highlight list: in offer mode the rows not in the shared selection,
// in selected mode the rows in it, each narrowed by a filter text without regard to case.
class THighlightsSortProxyModelBase : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY rowCountChanged)

public:
    QString filterString() const { return m_filterString; }
    // Stores a changed text and filters again.
    void setFilterString(const QString& filterString);
    bool selectedMode() const { return m_selectedMode; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return QSortFilterProxyModel::rowCount(parent);
    }

Q_SIGNALS:
    void filterStringChanged();
    void rowCountChanged();

protected:
    // The derived proxy sets its own source model.
    THighlightsSortProxyModelBase(bool selectedMode, QObject* pParent);
    void attachSource(QAbstractItemModel* pSource);
    // After new rows: the filter text goes, and the rows are filtered and sorted afresh.
    void restartWithNewRows();
    // Whether a row with this selection state passes the mode.
    bool passesMode(bool selected) const { return selected == m_selectedMode; }
    bool matchesFilter(const QString& text) const;

private:
    bool m_selectedMode;
    QString m_filterString;
};

// The objects the player may offer (or has chosen), by type id.
class TItemHighlightsSortProxyModel : public THighlightsSortProxyModelBase
{
    Q_OBJECT

public:
    TItemHighlightsSortProxyModel(bool selectedMode, std::shared_ptr<trade::THighlightedObjectSet> pSelection,
                                  QObject* pParent = nullptr);

    void setHighlights(const std::vector<TItemHighlight>& highlights);
    TItemHighlightsAbstractListModel& sourceHighlights() { return m_source; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TItemHighlightsAbstractListModel m_source;
    std::shared_ptr<trade::THighlightedObjectSet> m_pSelection;
};

// The textual highlights the player may offer (or has chosen), grouped by category.
class TTextualHighlightsSortProxyModel : public THighlightsSortProxyModelBase
{
    Q_OBJECT

public:
    TTextualHighlightsSortProxyModel(bool selectedMode, std::shared_ptr<THighlightIdSet> pSelection,
                                     QObject* pParent = nullptr);

    void setHighlights(const std::vector<TTextualHighlight>& highlights);
    TTextualHighlightsAbstractListModel& sourceHighlights() { return m_source; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTextualHighlightsAbstractListModel m_source;
    std::shared_ptr<THighlightIdSet> m_pSelection;
};

}  // namespace marok::gamewindow
