#pragma once

#include <QQmlEngine>

namespace marok::qmlcomponents {

// Hands a parentless object made for QML to the engine's garbage collector.
template <typename T>
T* giveToJavaScript(T* pObject)
{
    QQmlEngine::setObjectOwnership(pObject, QQmlEngine::JavaScriptOwnership);
    return pObject;
}

}  // namespace marok::qmlcomponents
