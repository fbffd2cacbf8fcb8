#include "qmlcomponents/registerqmltypes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The application's QML imports the component module by name; the import must resolve once the
// module definition and the types are registered as the application does it.
TEST(QmlComponentModuleTest, ImportResolvesAfterRegistration)
{
    marok::qmlcomponents::initQmlComponentsResources();
    marok::qmlcomponents::registerQmlTypes();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport com.brantel.qmlcomponents 1.0\nQtObject {}\n", QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QObject> object(component.create());
    EXPECT_NE(object, nullptr);
}

}  // namespace
