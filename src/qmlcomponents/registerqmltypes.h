#pragma once

namespace marok::qmlcomponents {

// The import name and version of the component module.
inline constexpr const char* QML_MODULE_URI = "com.brantel.qmlcomponents";
inline constexpr int QML_MODULE_MAJOR_VERSION = 1;
inline constexpr int QML_MODULE_MINOR_VERSION = 0;

// Registers the embedded module definition (qmldir). The library is static, so its resource
// is not registered by itself; call once before the QML engine imports the module.
void initQmlComponentsResources();

// Registers every QML type of the component module; once, after the QML engine exists.
void registerQmlTypes();

}  // namespace marok::qmlcomponents
