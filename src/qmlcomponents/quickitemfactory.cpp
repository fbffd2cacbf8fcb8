/*
 * Turns a QML file into a finished item, or logs the errors and throws, so a caller of
 * createQuickItem gets no null back. The item is built in two phases, with its parents set between
 * them. The mouse shield takes the same path with a fixed URL, and its placeholder is then found
 * by object name.
 */
#include "qmlcomponents/quickitemfactory.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtDebug>

#include <memory>
#include <stdexcept>

namespace marok::qmlcomponents {

const QUrl MOUSE_SHIELD_URL(QStringLiteral("qrc:/qmlcomponents/MarokMouseShield.qml"));
const char* const MOUSE_SHIELD_PLACEHOLDER_NAME = "placeholder";

namespace {

// The callers go on without a return of their own, so this must not come back: they use the
// checked pointer right after.
[[noreturn]] void reportCreationError(const QUrl& url, const QString& errors)
{
    qCritical().noquote().nospace() << "Component creation error for " << url.toString() << "\n" << errors;
    throw std::runtime_error(errors.toStdString());
}

}  // namespace

QQuickItem* createQuickItem(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
{
    if (pEngine == nullptr)
        reportCreationError(url, QStringLiteral("no QML engine"));
    QQmlComponent component(pEngine, url, QQmlComponent::PreferSynchronous);
    if (!component.isReady())
        reportCreationError(url, component.errorString());
    QObject* pObject = component.beginCreate(pEngine->rootContext());
    auto* pItem = qobject_cast<QQuickItem*>(pObject);
    if (pItem == nullptr) {
        // Completion first: an object left half-created must not be deleted.
        if (pObject != nullptr) {
            component.completeCreate();
            pObject->deleteLater();
        }
        reportCreationError(
            url, component.isError() ? component.errorString() : QStringLiteral("the root object is no item"));
    }
    // Set before completion, so that bindings and completion handlers already see the parents.
    pItem->setParent(pParent);
    if (pParentItem != nullptr)
        pItem->setParentItem(pParentItem);
    component.completeCreate();
    // Completion can fail too. The item may hang in the visual tree by then, so it is detached at
    // once, while deleteLater waits for the event loop.
    if (component.isError()) {
        pItem->setParentItem(nullptr);
        pItem->deleteLater();
        reportCreationError(url, component.errorString());
    }
    return pItem;
}

QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent)
{
    return createQuickItem(MOUSE_SHIELD_URL, pEngine, pParentItem, pParent);
}

QQuickItem* mouseShieldPlaceholder(QQuickItem* pMouseShield)
{
    return findPlaceholderItem(pMouseShield);
}

QQuickItem* findPlaceholderItem(QObject* pRoot)
{
    if (pRoot == nullptr)
        return nullptr;
    return pRoot->findChild<QQuickItem*>(QString::fromLatin1(MOUSE_SHIELD_PLACEHOLDER_NAME));
}

}  // namespace marok::qmlcomponents
