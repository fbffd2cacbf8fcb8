// The singleton services as QML reaches them: the object creator's limits and ownership, the
// clipboard's JSON road and what it makes of bad text, the one sound helper of all engines and
// the renderer constant.
#include "config/rendererchoice.h"
#include "qmlcomponents/registerqmltypes.h"
#include "qmlcomponents/services/clipboardhelperqmlservice.h"
#include "qmlcomponents/soundhelperservice.h"

#include "main/messagecapture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace singletonservices_test {

using marok::qmlcomponents::TClipboardHelperQmlService;
using marok::qmlcomponents::TSoundHelperService;

// The message capture is a member, so a fresh one exists for every test and its warnings belong to
// that test alone. Tests with more than one assertion on QML state can therefore still compare the
// whole list against an empty one.
class SingletonServices : public ::testing::Test
{
protected:
    // Runs once per suite, not once per test. SoftwareRendererConstant inherits it and counts as a
    // suite of its own, so the registration is repeated within one process and has to bear that.
    static void SetUpTestSuite() { marok::qmlcomponents::registerQmlTypes(); }

    // Evaluates `body` as the properties of a QtObject in a new engine of its own.
    static std::unique_ptr<QObject> evaluate(QQmlEngine& engine, const QString& body)
    {
        // The component may die at the end of this function while the object it made lives on, but
        // the engine may not. Callers declare the engine before the returned pointer, so that the
        // object is destroyed first.
        QQmlComponent component(&engine);
        // The body is pasted between the braces on lines of its own, so it may hold several
        // properties or a handler. The URL names no existing file; it gives the inline source a
        // base address and shows up in error messages.
        component.setData(
            ("import QtQml 2.15\nimport com.brantel.qmlcomponents 1.0\nQtObject {\n" + body + "\n}\n").toUtf8(),
            QUrl(QStringLiteral("qrc:/serviceprobe.qml")));
        // ASSERT_TRUE needs a function returning void, so a failure is only recorded here with the
        // QML error text. create() then gives null, and the callers stop at their own ASSERT_NE.
        EXPECT_TRUE(component.isReady()) << component.errorString().toStdString();
        return std::unique_ptr<QObject>(component.create());
    }

    marok::test::TMessageCapture m_capture;
};

// The results fit a reduction to eight bits followed by a cap at 133. 200 is capped to 133; 300
// becomes 300 - 256 = 44 and stays; -1 becomes 255 and is capped to 133.
TEST_F(SingletonServices, ObjectCreatorLimitsColourIndexesAndHandsObjectsToJavaScript)
{
    QQmlEngine engine;
    const auto pObject = evaluate(engine, QStringLiteral(R"(
        property var headOnly: MarokObjects.createOutfitColor(200)
        property var plain: MarokObjects.createOutfitColor()
        property var wrapped: MarokObjects.createOutfitColor(300, -1)
        property var coordinate: MarokObjects.worldMapCoordinate(3, 4, 7)
        property var subfield: MarokObjects.worldMapSubfieldCoordinate(40)
        property var preset: MarokObjects.outfitPreset()
        property var indexes: [headOnly.headColorIndex, headOnly.torsoColorIndex, headOnly.legsColorIndex,
                               headOnly.detailColorIndex, plain.headColorIndex, wrapped.headColorIndex,
                               wrapped.torsoColorIndex, coordinate.x, coordinate.z, subfield.subfieldX, subfield.z])"));
    ASSERT_NE(pObject, nullptr);
    // The order is that of the `indexes` array in the QML above. Colour arguments left out give 0,
    // as does the z of a subfield coordinate made from one number.
    EXPECT_EQ(pObject->property("indexes").toList(), (QVariantList{133, 0, 0, 0, 0, 44, 133, 3, 7, 40, 0}));
    QObject* pPreset = pObject->property("preset").value<QObject*>();
    ASSERT_NE(pPreset, nullptr);
    // With this ownership the garbage collector may delete the preset once nothing in QML refers
    // to it. The raw pointer stays usable here because the `preset` property still holds the
    // object.
    EXPECT_EQ(QQmlEngine::objectOwnership(pPreset), QQmlEngine::JavaScriptOwnership);
    // A binding that throws does not make create() fail; it only leaves its property unset and
    // logs a warning. This check catches such errors.
    EXPECT_EQ(m_capture.warnings(), QStringList());
}

TEST_F(SingletonServices, SoundHelperIsOneObjectInAllEnginesAndOutlivesThem)
{
    // Declared outside the block because the address has to be compared after the first engine is
    // gone.
    QObject* pFirst = nullptr;
    {
        // An engine deletes the singleton objects it owns when it is destroyed. Closing this block
        // before the second engine starts is what tests that the helper is not among them.
        QQmlEngine engine;
        const auto pObject = evaluate(engine,
                                      QStringLiteral("property var helper: SoundHelper\n"
                                                     "property int press: SoundHelper.BUTTON_PRESS"));
        ASSERT_NE(pObject, nullptr);
        pFirst = pObject->property("helper").value<QObject*>();
        EXPECT_EQ(pObject->property("press").toInt(), 2774);
    }
    QQmlEngine engine;
    const auto pObject = evaluate(engine, QStringLiteral("property var helper: SoundHelper"));
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->property("helper").value<QObject*>(), pFirst);
    EXPECT_EQ(pFirst, TSoundHelperService::instance().get());
}

TEST_F(SingletonServices, QmlPlaysAnInterfaceSoundAsAGameAction)
{
    // The spy listens on the shared instance, which is the object QML calls. It must exist before
    // evaluate(), because Component.onCompleted runs inside create() and the signal has already
    // been sent when evaluate() returns.
    QSignalSpy published(TSoundHelperService::instance().get(), &TSoundHelperService::publishGameAction);
    QQmlEngine engine;
    const auto pObject = evaluate(
        engine, QStringLiteral("Component.onCompleted: SoundHelper.playSound(SoundHelper.OPEN_DIALOG_OR_WIDGET)"));
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(m_capture.warnings(), QStringList());
}

struct TRendererCase
{
    const char* name;
    marok::config::EQtRenderer renderer;
    bool software;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one SingletonServices already has.
class SoftwareRendererConstant
    : public SingletonServices
    , public ::testing::WithParamInterface<TRendererCase>
{
};

TEST_P(SoftwareRendererConstant, IsTrueOnlyForTheSoftwareRenderer)
{
    // The active renderer is shared by the whole process, so the old value is kept and put back
    // before the first ASSERT. A failed assertion leaves the function at once and would otherwise
    // pass the tested renderer on to later tests.
    const marok::config::EQtRenderer before = marok::config::activeRenderer();
    marok::config::setActiveRenderer(GetParam().renderer);
    QQmlEngine engine;
    // The binding is evaluated during creation, while the tested renderer is set. The expectation
    // below reads the property after the reset and relies on it having kept that value.
    const auto pObject = evaluate(engine, QStringLiteral("property bool software: GlobalConstants.isSoftwareRenderer"));
    marok::config::setActiveRenderer(before);
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->property("software").toBool(), GetParam().software);
}

// The renderers are built from numbers, so the cases also pin the numeric values of the enum: of
// 0, 1, 3 and 4 only 3 counts as software.
INSTANTIATE_TEST_SUITE_P(Cases, SoftwareRendererConstant,
                         ::testing::Values(TRendererCase{"Automatic", marok::config::EQtRenderer(0), false},
                                           TRendererCase{"OpenGL", marok::config::EQtRenderer(1), false},
                                           TRendererCase{"Software", marok::config::EQtRenderer(3), true},
                                           TRendererCase{"Angle", marok::config::EQtRenderer(4), false}),
                         [](const ::testing::TestParamInfo<TRendererCase>& info) {
                             // The name becomes part of the test's name, so it must be unique
                             // among the cases and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(ClipboardHelperQmlService, JsonObjectsTravelThroughTheClipboard)
{
    TClipboardHelperQmlService service;
    // The test makes this connection itself, before the spy and before the write, so that the
    // change caused by the write reaches onDataChanged.
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &service,
                     &TClipboardHelperQmlService::onDataChanged);
    QSignalSpy available(&service, &TClipboardHelperQmlService::newClipboardTextAvailable);
    // Nesting, an array of mixed types, a number and a boolean are all present, so that a
    // conversion flattening or retyping values would break the comparison.
    const QJsonObject preset{
        {"name", "Hunt"}, {"outfit", QJsonObject{{"id", 203}, {"firstAddOn", true}}}, {"list", QJsonArray{1, "two"}}};
    service.setJsonObjectAsBase64String(preset);
    EXPECT_FALSE(service.getTextFromClipboard().endsWith(QLatin1Char('=')));
    EXPECT_EQ(service.getBase64StringAsJsonObject(), preset);
    EXPECT_EQ(service.convertBase64StringAsJsonObject(service.convertJsonObjectToBase64String(preset)), preset);
    // Only a lower bound, since how often a clipboard reports one write depends on the platform.
    EXPECT_GE(available.count(), 1);
}

struct TBadTextCase
{
    const char* name;
    QString text;
};

class ClipboardBadText : public ::testing::TestWithParam<TBadTextCase>
{
};

// Each text takes both roads, the direct conversion and the one through the clipboard, and both
// must end in an empty object instead of an error.
TEST_P(ClipboardBadText, GivesAnEmptyObject)
{
    TClipboardHelperQmlService service;
    EXPECT_EQ(service.convertBase64StringAsJsonObject(GetParam().text), QJsonObject());
    service.setTextInClipboard(GetParam().text);
    EXPECT_EQ(service.getBase64StringAsJsonObject(), QJsonObject());
}

// Text has to pass three stages: Base64 to bytes, bytes to a CBOR item, item to a map. "hello"
// starts with byte 0x68, which announces a string of eight bytes, but only four follow. The array
// is a complete item and fails only at the last stage.
INSTANTIATE_TEST_SUITE_P(Cases, ClipboardBadText,
                         ::testing::Values(TBadTextCase{"Empty", QString()},
                                           TBadTextCase{"NotBase64", QStringLiteral("%%%% not base64 ****")},
                                           // "hello" is Base64 of bytes that are no complete CBOR item.
                                           TBadTextCase{"NotCbor", QStringLiteral("aGVsbG8")},
                                           // The CBOR encoding of the array [1, 2].
                                           TBadTextCase{"NotAMap", QStringLiteral("ggEC")}),
                         [](const ::testing::TestParamInfo<TBadTextCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace singletonservices_test
