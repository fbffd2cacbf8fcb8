#include "analyserviewstandin.h"

#include <QFile>
#include <QMetaProperty>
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
    : m_Controller(controller)
{
    const QMetaObject& meta = *controller.metaObject();
    for (const QString& name : propertiesNamedBy(viewFile)) {
        const int index = meta.indexOfProperty(name.toLatin1().constData());
        if (index < 0)
            continue;
        const QMetaProperty property = meta.property(index);
        if (auto* pModel = qobject_cast<QAbstractItemModel*>(property.read(&controller).value<QObject*>()))
            watchModel(pModel);
        if (!property.hasNotifySignal())
            continue;
        std::vector<int>& properties = m_PropertiesBySignal[property.notifySignalIndex()];
        if (properties.empty())
            connect(&controller, property.notifySignal(), this,
                    metaObject()->method(metaObject()->indexOfSlot("onNotified()")));
        properties.push_back(index);
    }
}

void TViewStandIn::onNotified()
{
    const auto found = m_PropertiesBySignal.constFind(senderSignalIndex());
    if (found == m_PropertiesBySignal.cend())
        return;
    for (const int index : *found)
        readProperty(index);
}

void TViewStandIn::readProperty(int propertyIndex)
{
    const QVariant value = m_Controller.metaObject()->property(propertyIndex).read(&m_Controller);
    m_Reads += value.isValid() ? 1 : 0;
}

void TViewStandIn::watchModel(QAbstractItemModel* pModel)
{
    m_Models.emplace_back(pModel);
    const QVector<int> roles = allRolesOf(*pModel);
    auto readAll = [this, pModel, roles] { readRows(*pModel, 0, pModel->rowCount() - 1, roles); };
    connect(
        pModel, &QAbstractItemModel::dataChanged, this,
        [this, pModel, roles](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& changed) {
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
            m_Reads += index.data(role).isValid() ? 1 : 0;
    }
}

TBareWidgetViews::TBareWidgetViews(QVector<QUrl> views, QUrl bareView)
    : m_Views(std::move(views))
    , m_BareView(std::move(bareView))
{
}

QUrl TBareWidgetViews::intercept(const QUrl& path, DataType type)
{
    return type == QmlFile && m_Views.contains(path) ? m_BareView : path;
}

}  // namespace marok::bench
