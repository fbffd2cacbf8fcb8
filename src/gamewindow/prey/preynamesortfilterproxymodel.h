#pragma once

#include <QSortFilterProxyModel>
#include <QString>

#include <cstddef>

namespace marok::gamewindow {

// The order and the name filter that the prey dialog's race lists share: races already in use
// elsewhere (a hunting task, a prey slot) come first, then by lower-cased name; a row passes the
// filter when its name contains the filter text, ignoring case. The subclass owns its source and
// names each source row's flag and lower-cased name, which its rows keep precomputed so that a
// sort never lowers a name per comparison.
class TPreyNameSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TPreyNameSortFilterProxyModel(QObject* pParent = nullptr);
    ~TPreyNameSortFilterProxyModel() override;

    QString filterText() const { return m_filterText; }
    // Re-filters only when the text differs.
    void setFilterText(const QString& text);
    // Re-filters and re-sorts after the source's rows were replaced.
    void refresh();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

    virtual bool isRowInUse(int sourceRow) const = 0;
    virtual const QString& rowName(int sourceRow) const = 0;
    virtual const QString& rowLowerCaseName(int sourceRow) const = 0;

private:
    QString m_filterText;
};

// The proxy over a source of its own, a vector-rows model whose rows are TRow.
template <typename TSource>
class TPreyOwningNameSortFilterProxyModel : public TPreyNameSortFilterProxyModel
{
public:
    explicit TPreyOwningNameSortFilterProxyModel(QObject* pParent = nullptr)
        : TPreyNameSortFilterProxyModel(pParent)
    {
        setSourceModel(&m_source);
        sort(0, Qt::AscendingOrder);
    }
    ~TPreyOwningNameSortFilterProxyModel() override { setSourceModel(nullptr); }

    TSource& source() { return m_source; }
    const TSource& source() const { return m_source; }

protected:
    const auto& row(int sourceRow) const { return m_source.entries()[static_cast<std::size_t>(sourceRow)]; }

private:
    TSource m_source;
};

}  // namespace marok::gamewindow
