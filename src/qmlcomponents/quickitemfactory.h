#pragma once

#include <QUrl>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace marok::qmlcomponents {

// The full-area item that takes the mouse behind a modal dialog or a context menu.
extern const QUrl MOUSE_SHIELD_URL;
// The object name of the shield's child that holds what is shown above the shield.
extern const char* const MOUSE_SHIELD_PLACEHOLDER_NAME;

// Loads the QML file at `url` synchronously and creates its root item in the engine's root
// context, with `pParent` as QObject parent and, when given, `pParentItem` as parent item. A file
// that cannot be loaded, or an object that is no item or fails to complete, is logged as
// "Component creation error for <url>" with the errors and thrown as std::runtime_error.
QQuickItem* createQuickItem(const QUrl& url, QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent);

// createQuickItem of the mouse shield under `pParentItem`.
QQuickItem* createMouseShield(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent);

// The shield's "placeholder" child, searched recursively; null without a shield.
QQuickItem* mouseShieldPlaceholder(QQuickItem* pMouseShield);
// The first descendant item named "placeholder" of any object tree; null when there is none.
QQuickItem* findPlaceholderItem(QObject* pRoot);

}  // namespace marok::qmlcomponents
