#include "analyserviewstandin.h"

#include "main/checkoutpaths.h"

#include <QFile>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QVariant>
#include <QtDebug>

#include <utility>

namespace marok::bench {

namespace {

// The controller's property names the view's QML reads.
QSet<QString> propertiesNamedBy(const QString& viewFile)
{
    QFile file(viewFile);
    if (!file.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << "The view" << viewFile << "cannot be read";
        return {};
    }
    // Captures just the first name after the dot: "controller.list.count" gives "list". The match
    // is on plain text, so names of methods come along too, and the constructor drops them.
    static const QRegularExpression CONTROLLER_MEMBER(QStringLiteral("controller\\.([A-Za-z_][A-Za-z0-9_]*)"));
    QSet<QString> names;
    const QString text = QString::fromUtf8(file.readAll());
    for (auto match = CONTROLLER_MEMBER.globalMatch(text); match.hasNext();)
        names.insert(match.next().captured(1));
    return names;
}

QVector<int> allRolesOf(const QAbstractItemModel& model)
{
    return model.roleNames().keys().toVector();
}

}  // namespace

TViewStandIn::TViewStandIn(QObject& controller, const QString& viewFile)
    : m_controller(controller)
{
    const QMetaObject& meta = *controller.metaObject();
    for (const QString& name : propertiesNamedBy(viewFile)) {
        const int index = meta.indexOfProperty(name.toLatin1().constData());
        // A method or another member that is no property has no index here and is passed over.
        if (index < 0)
            continue;
        const QMetaProperty property = meta.property(index);
        const QVariant value = property.read(&controller);
        // A model is watched instead of counted as a value: its cells make up the reads. A value
        // that holds no object casts to null and goes to readValue.
        if (auto* pModel = qobject_cast<QAbstractItemModel*>(value.value<QObject*>()))
            watchModel(pModel);
        else
            readValue(value);
        if (!property.hasNotifySignal())
            continue;
        std::vector<int>& properties = m_propertiesBySignal[property.notifySignalIndex()];
        // Properties may share a notify signal. Connecting only for the first keeps one call of
        // onNotified per emission: three properties on one signal give one connection and three
        // reads, not nine.
        if (properties.empty())
            connect(&controller, property.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("onNotified()")));
        properties.push_back(index);
    }
}

void TViewStandIn::onNotified()
{
    // The sender's signal index uses the same numbering as notifySignalIndex(), the key under
    // which the constructor filed the properties. It is meaningful only while a signal is calling
    // this slot.
    const auto found = m_propertiesBySignal.constFind(senderSignalIndex());
    if (found == m_propertiesBySignal.cend())
        return;
    for (const int index : *found)
        readProperty(index);
}

void TViewStandIn::readProperty(int propertyIndex)
{
    readValue(m_controller.metaObject()->property(propertyIndex).read(&m_controller));
}

void TViewStandIn::readValue(const QVariant& value)
{
    // An invalid variant, such as a role without data, adds nothing to the count.
    m_reads += value.isValid() ? 1 : 0;
    if (value.userType() == qMetaTypeId<QList<QObject*>>()) {
        // The list itself counts as one read, and each object not shown before then adds its own
        // properties.
        for (QObject* pObject : value.value<QList<QObject*>>())
            watchObject(pObject);
    } else if (value.userType() == QMetaType::QObjectStar) {
        // A model is watched where the property is first seen, not read as an object.
        QObject* pObject = value.value<QObject*>();
        if (qobject_cast<QAbstractItemModel*>(pObject) == nullptr)
            watchObject(pObject);
    }
}

// A delegate reads an object whole when it is made and a property again when it notifies; the
// models among its properties are watched as the delegate's views would.
void TViewStandIn::watchObject(QObject* pObject)
{
    if (pObject == nullptr || m_shownObjects.contains(pObject))
        return;
    // Entered before its properties are read, so that two objects that refer to each other end the
    // recursion at the second visit.
    m_shownObjects.insert(pObject);
    // A later object may be allocated at the same address; without this removal it would be taken
    // for one already shown and never be read.
    connect(pObject, &QObject::destroyed, this, [this, pObject] { m_shownObjects.remove(pObject); });
    const QMetaObject& meta = *pObject->metaObject();
    const int notified = metaObject()->indexOfSlot("onObjectNotified()");
    // Starts behind QObject's own properties, so objectName is neither read nor connected.
    for (int index = QObject::staticMetaObject.propertyCount(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        const QVariant value = property.read(pObject);
        if (auto* pModel = qobject_cast<QAbstractItemModel*>(value.value<QObject*>()))
            watchModel(pModel);
        else
            readValue(value);
        // The unique connection keeps properties that share a signal from calling the slot several
        // times for one emission.
        if (property.hasNotifySignal())
            connect(pObject, property.notifySignal(), this, metaObject()->method(notified), Qt::UniqueConnection);
    }
}

void TViewStandIn::onObjectNotified()
{
    QObject* pObject = sender();
    const int signal = senderSignalIndex();
    const QMetaObject& meta = *pObject->metaObject();
    for (int index = QObject::staticMetaObject.propertyCount(); index < meta.propertyCount(); ++index) {
        const QMetaProperty property = meta.property(index);
        // Properties without a notify signal have the index -1, which matches no real signal.
        if (property.notifySignalIndex() == signal)
            readValue(property.read(pObject));
    }
}

void TViewStandIn::watchModel(QAbstractItemModel* pModel)
{
    m_models.emplace_back(pModel);
    const QVector<int> roles = allRolesOf(*pModel);
    // An empty model gives the range 0 to -1, for which readRows does nothing.
    auto readAll = [this, pModel, roles] { readRows(*pModel, 0, pModel->rowCount() - 1, roles); };
    connect(
        pModel, &QAbstractItemModel::dataChanged, this,
        [this, pModel, roles](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& changed) {
            // By Qt's convention an empty list of changed roles means that any role may have
            // changed. Rows 2 to 4 with two named roles make six reads.
            readRows(*pModel, topLeft.row(), bottomRight.row(), changed.isEmpty() ? roles : changed);
        });
    connect(pModel, &QAbstractItemModel::rowsInserted, this,
            [this, pModel, roles](const QModelIndex&, int first, int last) { readRows(*pModel, first, last, roles); });
    connect(pModel, &QAbstractItemModel::modelReset, this, readAll);
    connect(pModel, &QAbstractItemModel::layoutChanged, this, readAll);
    readAll();
}

void TViewStandIn::readRows(const QAbstractItemModel& model, int first, int last, const QVector<int>& roles)
{
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = model.index(row, 0);
        for (const int role : roles)
            readValue(index.data(role));
    }
}

TBareWidgetViews::TBareWidgetViews(std::initializer_list<const char*> widgetUrls)
    : m_bareView(QUrl::fromLocalFile(marok::test::sourcePath(QStringLiteral("bench/analyserbarewidget.qml"))))
{
    for (const char* url : widgetUrls)
        m_views.append(QUrl(QString::fromLatin1(url)));
}

QUrl TBareWidgetViews::intercept(const QUrl& path, DataType type)
{
    // URLs are compared whole, so a widget must be given exactly as the engine asks for it.
    // Requests for other kinds of files pass unchanged.
    return type == QmlFile && m_views.contains(path) ? m_bareView : path;
}

TViewInterception::TViewInterception(QQmlEngine& engine, TBareWidgetViews* pBareViews)
{
    // The engine does not own the interceptor, so the bare views must live as long as the engine
    // may load through them.
    if (pBareViews != nullptr)
        engine.setUrlInterceptor(pBareViews);
}

// Turns a resource URL into the path QFile understands: "qrc:/a/b.qml" has the path "/a/b.qml" and
// becomes ":/a/b.qml".
void TViewStandIns::standInFor(QObject& controller, const char* widgetUrl)
{
    // The view's file in the resources, where the real view is loaded from.
    const QString viewFile = QUrl(QString::fromLatin1(widgetUrl)).path().prepend(QLatin1Char(':'));
    m_standIns.push_back(std::make_unique<TViewStandIn>(controller, viewFile));
}

qint64 TViewStandIns::reads() const
{
    qint64 reads = 0;
    for (const auto& pStandIn : m_standIns)
        reads += pStandIn->reads();
    return reads;
}

}  // namespace marok::bench
