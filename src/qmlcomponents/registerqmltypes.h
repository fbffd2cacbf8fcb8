#pragma once

#include <QtQml>

namespace marok::qmlcomponents {

// The import name and version of the component module.
inline constexpr const char* QML_MODULE_URI = "com.brantel.qmlcomponents";
inline constexpr int QML_MODULE_MAJOR_VERSION = 1;
inline constexpr int QML_MODULE_MINOR_VERSION = 0;

// The reason an uncreatable type gives when QML instantiates it anyway.
inline constexpr const char* ENUM_VALUES_ONLY_REASON = "Only exported for enum values";

// Registers the embedded module definition (qmldir) and the component directory
// "qrc:/qmlcomponents". The library is static in some builds, so its resource is not registered
// by itself; call before the QML engine imports the module (later calls do nothing).
void initQmlComponentsResources();

// Registers every QML type of the component library, before any QML loads; later calls do
// nothing. Types of components above the library register themselves through their own
// functions with the helpers below, under the same module.
void registerQmlTypes();

// One creatable row of the module: QML may instantiate T by `qmlName`.
template <typename T>
void registerCreatableQmlType(const char* qmlName)
{
    qmlRegisterType<T>(QML_MODULE_URI, QML_MODULE_MAJOR_VERSION, QML_MODULE_MINOR_VERSION, qmlName);
}

// One uncreatable row: QML reads T's enumerations through `qmlName` and uses instances it is
// given; an instantiation fails with `reason`.
template <typename T>
void registerUncreatableQmlType(const char* qmlName, const char* reason = ENUM_VALUES_ONLY_REASON)
{
    qmlRegisterUncreatableType<T>(QML_MODULE_URI, QML_MODULE_MAJOR_VERSION, QML_MODULE_MINOR_VERSION, qmlName,
                                  QString::fromLatin1(reason));
}

}  // namespace marok::qmlcomponents
