// The module "com.brantel.qmlcomponents" as the application registers it: every row of the
// registration table resolves under its exact name, a creatable type loads in QML without a
// warning, and a name spelled otherwise does not resolve.

#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "qmlcomponents/registerqmltypes.h"

#include "main/casenames.h"
#include "main/messagecapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Creatable means the probe document must load, Uncreatable that it fails with the row's own
// reason, and Unknown that QML finds no type of that name.
enum class EKind { Creatable, Uncreatable, Unknown };

struct TypeNameCase
{
    std::string name;
    EKind kind;
    // The reason an uncreatable type gives.
    QString reason;
};

class QmlModuleTypeNames : public ::testing::TestWithParam<TypeNameCase>
{
protected:
    static void SetUpTestSuite()
    {
        // Qt Quick takes the scene graph backend only before the first QQuickWindow exists, so it
        // is set ahead of the registrations. All three calls act on the whole process, so once per
        // suite is enough.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
    }
};

TEST_P(QmlModuleTypeNames, ResolveAsRegistered)
{
    const TypeNameCase& row = GetParam();
    // Capturing starts before the engine exists, so warnings from compiling and from creating the
    // object both count.
    marok::test::TMessageCapture capture;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The name becomes a child of an Item: "RenderDriver" gives "Item { RenderDriver {} }". The
    // URL only labels the data in error texts.
    component.setData(QStringLiteral("import QtQuick 2.15\nimport com.brantel.qmlcomponents 1.0\nItem { %1 {} }\n")
                          .arg(QString::fromStdString(row.name))
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/typenameprobe.qml")));
    // Only a ready component is asked for an object, so a compile error leaves pObject null, which
    // the two failing kinds expect. Being declared last, the object is destroyed before its
    // component and engine.
    const std::unique_ptr<QObject> pObject(component.isReady() ? component.create() : nullptr);
    switch (row.kind) {
    case EKind::Creatable:
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        EXPECT_NE(pObject, nullptr);
        EXPECT_EQ(capture.warnings(), QStringList());
        break;
    case EKind::Uncreatable:
        EXPECT_EQ(pObject, nullptr);
        EXPECT_TRUE(component.errorString().contains(row.reason)) << component.errorString().toStdString();
        break;
    case EKind::Unknown:
        EXPECT_EQ(pObject, nullptr);
        EXPECT_TRUE(component.errorString().contains(QStringLiteral("is not a type")))
            << component.errorString().toStdString();
        break;
    }
}

// The two rows differ only in the case of one letter, which pins that QML matches type names
// case-sensitively.
INSTANTIATE_TEST_SUITE_P(Table, QmlModuleTypeNames,
                         ::testing::Values(TypeNameCase{"RenderDriver", EKind::Creatable, {}},
                                           TypeNameCase{"Renderdriver", EKind::Unknown, {}}),
                         marok::test::TCaseNameMember());

}  // namespace
