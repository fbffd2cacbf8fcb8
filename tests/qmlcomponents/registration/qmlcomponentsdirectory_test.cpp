// The component directory "qrc:/qmlcomponents": every QML file of qml/qmlcomponents/ is compiled
// into the library and loads without a QML warning.

#include "qmlcomponents/registerqmltypes.h"

#include "main/checkoutpaths.h"
#include "main/messagecapture.h"

#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Lists the checkout's folder on disk, files only and without subfolders, sorted by name.
QStringList sourceFiles()
{
    return QDir(marok::test::sourcePath(QStringLiteral("qml/qmlcomponents"))).entryList(QDir::Files, QDir::Name);
}

QStringList resourceFiles()
{
    // Uses the same filter and order as sourceFiles(), so the two lists can be compared directly.
    // The resources must have been initialised first, otherwise the list is empty.
    return QDir(QStringLiteral(":/qmlcomponents")).entryList(QDir::Files, QDir::Name);
}

// Name -> file of the qmldir's singleton lines.
QMap<QString, QString> singletonsOfQmldir()
{
    QFile qmldir(QStringLiteral(":/qmlcomponents/qmldir"));
    QMap<QString, QString> singletons;
    if (!qmldir.open(QIODevice::ReadOnly))
        return singletons;
    // Matches lines with exactly a type name and a file name after the keyword; one that also
    // carries a version number is passed over.
    const QRegularExpression singletonLine(QStringLiteral("^singleton\\s+(\\w+)\\s+(\\S+)$"));
    for (const QByteArray& line : qmldir.readAll().split('\n')) {
        const QRegularExpressionMatch match = singletonLine.match(QString::fromUtf8(line).trimmed());
        // The file name is the key and the type name the value, so "singleton MarokStyle
        // MarokStyle.qml" is stored under MarokStyle.qml. That lets the loading test look up each
        // file it meets.
        if (match.hasMatch())
            singletons.insert(match.captured(2), match.captured(1));
    }
    return singletons;
}

// Resources and type registration belong to the whole process, so they are set up once for the
// suite and not per test.
class QmlComponentsDirectory : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
        // The components draw the client's pictures on their buttons.
        ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile()));
    }
    static void TearDownTestSuite() { QResource::unregisterResource(marok::test::graphicsResourcesFile()); }
};

TEST_F(QmlComponentsDirectory, EveryFileOfTheFolderIsInTheResources)
{
    const QStringList sources = sourceFiles();
    // Two empty lists would compare equal, so a wrong source path has to fail here.
    ASSERT_FALSE(sources.isEmpty()) << marok::test::sourcePath(QStringLiteral("qml/qmlcomponents")).toStdString();
    EXPECT_EQ(resourceFiles(), sources) << "src/qmlcomponents/qmlcomponents.qrc must list every file of "
                                           "qml/qmlcomponents/ under the prefix /qmlcomponents";
}

TEST_F(QmlComponentsDirectory, QmldirDeclaresTheStyleSingleton)
{
    QFile qmldir(QStringLiteral(":/qmlcomponents/qmldir"));
    ASSERT_TRUE(qmldir.open(QIODevice::ReadOnly));
    // Compares the whole file, so adding another singleton or any other line to the qmldir means
    // changing this text too.
    EXPECT_EQ(qmldir.readAll().trimmed(), QByteArray("singleton MarokStyle MarokStyle.qml"));
}

// Singletons are read through the directory import, every other file is created from its URL.
TEST_F(QmlComponentsDirectory, EveryQmlFileLoadsWithoutWarnings)
{
    const QMap<QString, QString> singletons = singletonsOfQmldir();
    int loaded = 0;
    for (const QString& file : resourceFiles()) {
        if (!file.endsWith(QStringLiteral(".qml")))
            continue;
        SCOPED_TRACE(file.toStdString());
        // Declared before the engine so that messages from its construction on are captured.
        marok::test::TMessageCapture capture;
        // A fresh engine for each file keeps components and singletons loaded by an earlier one
        // from hiding a problem.
        QQmlEngine engine;
        QQmlComponent component(&engine);
        if (singletons.contains(file)) {
            // QML does not let a singleton be created like an ordinary component. Reading it into
            // a property makes the engine instantiate it through the qmldir.
            component.setData(QStringLiteral("import QtQml 2.15\nimport \"qrc:/qmlcomponents\"\n"
                                             "QtObject { property var probe: %1 }\n")
                                  .arg(singletons.value(file))
                                  .toUtf8(),
                              QUrl(QStringLiteral("qrc:/singletonprobe.qml")));
        } else {
            component.loadUrl(QUrl(QStringLiteral("qrc:/qmlcomponents/") + file));
        }
        // Files from qrc load synchronously, so the component is ready or failed by now. A failure
        // ends the whole test, and the trace names the file.
        ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
        const std::unique_ptr<QObject> pObject(component.create());
        ASSERT_NE(pObject, nullptr);
        if (singletons.contains(file)) {
            EXPECT_NE(pObject->property("probe").value<QObject*>(), nullptr);
        }
        EXPECT_EQ(capture.warnings(), QStringList());
        ++loaded;
    }
    // Fails when the loop found no QML file at all, which would otherwise pass unnoticed.
    EXPECT_GT(loaded, 0);
}

TEST_F(QmlComponentsDirectory, StyleGivesTheValuesViewsRelyOn)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport \"qrc:/qmlcomponents\"\n"
                      "QtObject { property int delay: MarokStyle.searchDelay; "
                      "property int broad: MarokStyle.buttonWidthBroad; property color red: MarokStyle.red1 }\n",
                      QUrl(QStringLiteral("qrc:/styleprobe.qml")));
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
    const std::unique_ptr<QObject> pObject(component.create());
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->property("delay").toInt(), 250);
    EXPECT_EQ(pObject->property("broad").toInt(), 64);
    // Only checks that a colour comes through, not which one, while the two numbers above are
    // fixed exactly.
    EXPECT_TRUE(pObject->property("red").value<QColor>().isValid());
}

}  // namespace
