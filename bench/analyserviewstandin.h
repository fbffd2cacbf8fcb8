#pragma once

// What a widget's view reads of its controller, without Qt Quick: the analysers' benchmarks
// weigh the controllers' and models' own work apart from the drawing items.
#include <QAbstractItemModel>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlAbstractUrlInterceptor>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>

#include <initializer_list>
#include <memory>
#include <vector>

class QQmlEngine;

namespace marok::bench {

// Reads each property the real view names ("controller.<name>" in its QML file) when the
// controller notifies it, as a binding would, and of every model among them the roles of the rows
// the model reports new or changed, as a delegate would. The objects of a list of objects, and
// the objects that rows hold, stand for delegates too: each is read whole when it first shows, and
// a property of it again when it notifies. `reads()` counts the values read.
class TViewStandIn : public QObject
{
    Q_OBJECT

public:
    TViewStandIn(QObject& controller, const QString& viewFile);

    qint64 reads() const { return m_reads; }

private Q_SLOTS:
    void onNotified();
    void onObjectNotified();

private:
    void readProperty(int propertyIndex);
    void readValue(const QVariant& value);
    void watchModel(QAbstractItemModel* pModel);
    void readRows(const QAbstractItemModel& model, int first, int last, const QVector<int>& roles);
    void watchObject(QObject* pObject);

    QObject& m_controller;
    // The properties each notify signal's index stands for.
    QHash<int, std::vector<int>> m_propertiesBySignal;
    std::vector<QPointer<QAbstractItemModel>> m_models;
    // The objects of lists and rows already shown, so that a list read again reads only new ones.
    QSet<QObject*> m_shownObjects;
    qint64 m_reads = 0;
};

// Loads a bare sidebar widget (bench/analyserbarewidget.qml) in place of the views of the given
// widgets, so that controllers whose constructor loads their view run without its items.
class TBareWidgetViews : public QQmlAbstractUrlInterceptor
{
public:
    explicit TBareWidgetViews(std::initializer_list<const char*> widgetUrls);

    QUrl intercept(const QUrl& path, DataType type) override;

private:
    QVector<QUrl> m_views;
    QUrl m_bareView;
};

// Hands the engine the bare views, or nothing for the real views: a member made before the
// controllers, which load their views in their constructors.
struct TViewInterception
{
    TViewInterception(QQmlEngine& engine, TBareWidgetViews* pBareViews);
};

// A stand-in of each bare widget's view. A member made after the controllers, so that it is gone
// before they are: a controller going away still tells its view of its emptied lists.
class TViewStandIns
{
public:
    void standInFor(QObject& controller, const char* widgetUrl);
    qint64 reads() const;

private:
    std::vector<std::unique_ptr<TViewStandIn>> m_standIns;
};

}  // namespace marok::bench
