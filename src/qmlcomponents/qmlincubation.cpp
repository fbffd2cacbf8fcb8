#include "qmlcomponents/qmlincubation.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

#include <stdexcept>

namespace marok::qmlcomponents {

TQmlIncubatorWithCallbackOnReady::TQmlIncubatorWithCallbackOnReady()
    : QQmlIncubator(QQmlIncubator::Asynchronous)
{
}

TQmlIncubatorWithCallbackOnReady::~TQmlIncubatorWithCallbackOnReady()
{
    // A creation that fails once its object exists (a required property left unset) ends in the
    // error state with the object still alive, and clearing the incubator does not delete it in
    // that state: nobody else can reach it, so it is ours to delete, after Qt let go of it.
    const bool failedWithObject = isError() && !m_pCreatedObject.isNull();
    clear();
    if (failedWithObject)
        delete m_pCreatedObject.data();
}

void TQmlIncubatorWithCallbackOnReady::setInitialState(QObject* pObject)
{
    m_pCreatedObject = pObject;
    QQmlIncubator::setInitialState(pObject);
}

void TQmlIncubatorWithCallbackOnReady::statusChanged(Status status)
{
    QQmlIncubator::statusChanged(status);
    if (status == QQmlIncubator::Ready && onReady)
        onReady();
}

std::shared_ptr<QQmlComponent> makeSharedQmlComponent(QQmlEngine* pEngine, const QUrl& url)
{
    return std::make_shared<QQmlComponent>(pEngine, url);
}

std::shared_ptr<QQmlComponent> loadOverlayComponent(QQmlEngine* pEngine, const QUrl& url)
{
    if (pEngine == nullptr) {
        const QString error = QStringLiteral("No QML engine to load %1").arg(url.toString());
        qCritical().noquote() << error;
        throw std::runtime_error(error.toStdString());
    }
    auto pComponent = makeSharedQmlComponent(pEngine, url);
    if (pComponent->isError()) {
        qCritical().noquote() << pComponent->errorString();
        throw std::runtime_error(pComponent->errorString().toStdString());
    }
    return pComponent;
}

std::shared_ptr<TQmlIncubatorWithCallbackOnReady> startIncubation(QQmlComponent& component)
{
    auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
    component.create(*pIncubator);
    return pIncubator;
}

TIncubatedQuickItem::TIncubatedQuickItem(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator)
    : m_pIncubator(std::move(pIncubator))
{
}

TIncubatedQuickItem::~TIncubatedQuickItem()
{
    if (m_pIncubator) {
        m_pIncubator->onReady = [] {};
        // Clearing cancels a running creation but leaves a finished object to us.
        QObject* pUntaken = m_pIncubator->isReady() ? m_pIncubator->object() : nullptr;
        m_pIncubator->clear();
        if (pUntaken != nullptr)
            pUntaken->deleteLater();
    }
    if (m_pItem != nullptr) {
        m_pItem->setVisible(false);
        m_pItem->deleteLater();
    }
}

bool TIncubatedQuickItem::takeWhenReady()
{
    if (m_pItem != nullptr || !m_pIncubator)
        return false;
    if (m_pIncubator->isError()) {
        for (const QQmlError& error : m_pIncubator->errors())
            qCritical().noquote() << error.toString();
        m_pIncubator.reset();
        return false;
    }
    if (!m_pIncubator->isReady())
        return false;
    QObject* pObject = m_pIncubator->object();
    m_pItem = qobject_cast<QQuickItem*>(pObject);
    m_pIncubator.reset();
    if (m_pItem == nullptr) {
        qCritical() << "An overlay's QML object is no item";
        delete pObject;
        return false;
    }
    return true;
}

}  // namespace marok::qmlcomponents
