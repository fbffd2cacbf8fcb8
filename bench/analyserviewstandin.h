#pragma once

// What a widget's view reads of its controller, without Qt Quick: the analysers' benchmarks
// weigh the controllers' and models' own work apart from the drawing items.
#include <QAbstractItemModel>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlAbstractUrlInterceptor>
#include <QString>
#include <QUrl>
#include <QVector>

#include <vector>

namespace marok::bench {

// Reads each property the real view names ("controller.<name>" in its QML file) when the
// controller notifies it, as a binding would, and of every model among them the roles of the rows
// the model reports new or changed, as a delegate would. `reads()` counts the values read.
class TViewStandIn : public QObject
{
    Q_OBJECT

public:
    TViewStandIn(QObject& controller, const QString& viewFile);

    qint64 reads() const { return m_Reads; }

private Q_SLOTS:
    void onNotified();

private:
    void readProperty(int propertyIndex);
    void watchModel(QAbstractItemModel* pModel);
    void readRows(const QAbstractItemModel& model, int first, int last, const QVector<int>& roles);

    QObject& m_Controller;
    // The properties each notify signal's index stands for.
    QHash<int, std::vector<int>> m_PropertiesBySignal;
    std::vector<QPointer<QAbstractItemModel>> m_Models;
    qint64 m_Reads = 0;
};

// Loads a bare sidebar widget in place of the given views, so that controllers whose constructor
// loads their view run without its items.
class TBareWidgetViews : public QQmlAbstractUrlInterceptor
{
public:
    TBareWidgetViews(QVector<QUrl> views, QUrl bareView);

    QUrl intercept(const QUrl& path, DataType type) override;

private:
    QVector<QUrl> m_Views;
    QUrl m_BareView;
};

}  // namespace marok::bench
