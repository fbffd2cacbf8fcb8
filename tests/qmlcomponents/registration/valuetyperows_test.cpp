// The module's value-type rows: QML creates the creatable ones, reads the enumerations through
// their names, and is refused the uncreatable ones with their reasons.
#include "qmlcomponents/registerqmltypes.h"

#include "main/messagecapture.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

#include <memory>

namespace valuetyperows_test {

const char* const MODULE_IMPORT = "import QtQml 2.15\nimport com.brantel.qmlcomponents 1.0\n";

// The suite set-up is static and inherited by RefusedRows, which is a suite of its own, so one
// process can run both registration calls twice. The engine is made anew for each test.
class ValueTypeRows : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
    }

    // Creates `body` below the module import; null with the errors in `errors` when it fails.
    std::unique_ptr<QObject> create(const QString& body, QString* pErrors = nullptr)
    {
        // The component may go at the end of this call: the created object lives on without it,
        // but not without the engine, which the fixture keeps until after the test's own pointers
        // are gone.
        QQmlComponent component(&m_engine);
        component.setData((QString::fromLatin1(MODULE_IMPORT) + body).toUtf8(),
                          QUrl(QStringLiteral("qrc:/rowprobe.qml")));
        // Read before create(), so it holds what loading the text reported. An uncreatable type is
        // refused at that stage already, which is what RefusedRows relies on.
        if (pErrors != nullptr)
            *pErrors = component.errorString();
        return std::unique_ptr<QObject>(component.create());
    }

    // Declared ahead of the engine, so it is built before it and destroyed after it.
    marok::test::TMessageCapture m_capture;
    QQmlEngine m_engine;
};

TEST_F(ValueTypeRows, EveryCreatableRowIsMadeByQml)
{
    QString errors;
    const auto pObject = create(QStringLiteral(R"(QtObject {
        property var objectInstance: ObjectAppearanceInstance { typeid: 137; cumulativeCount: 3 }
        property var outfitInstance: OutfitAppearanceInstance { lookDirection: OutfitAppearanceInstance.WEST }
        property var coordinate: WorldMapCoordinate { x: 3; y: 4; z: 7 }
        property var subfield: WorldMapSubfieldCoordinate { subfieldX: 40; z: 7 }
        property var color: OutfitColor { headColorIndex: 200 }
        property var preset: OutfitPreset { name: "a"; outfitID: 65537 }
        property var origin: WorldMapCoordinate {}
        property var viewport: WorldMapCameraViewport { size: Qt.size(320, 240); topLayer: 3 }
        property bool volumeReadable: viewport.volume.highestTopLeftCoordinate !== null
        property int distance: coordinate.distanceTo(origin)
    })"),
                                &errors);
    ASSERT_NE(pObject, nullptr) << errors.toStdString();
    // 5 is the straight-line length over the legs 3 and 4; their sum would give 7 and the longer
    // leg 4. The z of 7 does not show in it.
    EXPECT_EQ(pObject->property("distance").toInt(), 5);
    // Reading through a missing volume would raise a TypeError in the binding, which leaves the
    // bool false and logs a warning.
    EXPECT_TRUE(pObject->property("volumeReadable").toBool());
    EXPECT_EQ(pObject->property("color").value<QObject*>()->property("headColorIndex").toInt(), 133);
    // 65537 is 65536 + 1, so only the low 16 bits come back: 1.
    EXPECT_EQ(pObject->property("preset").value<QObject*>()->property("outfitID").toInt(), 1);
    EXPECT_EQ(pObject->property("outfitInstance").value<QObject*>()->property("lookDirection").toInt(), 3);
    // A binding that fails while it is evaluated does not make create() return null; it only logs,
    // so this check is what catches it.
    EXPECT_EQ(m_capture.warnings(), QStringList());
}

TEST_F(ValueTypeRows, EnumerationsReadThroughTheirNames)
{
    const auto pObject = create(QStringLiteral(R"(QtObject {
        property int tournamentPhaseNone: MarokEnums.TournamentPhaseNone
        property int houseActionNone: MarokEnums.HouseActionNone
        property int houseActionBid: MarokEnums.HouseActionBid
        property int worldType: MarokEnums.WorldTypeRetroOpenPvP
        property int skillTile: MarokEnums.QBR8
        property int ink: ObjectAppearanceInstance.INK
        property int hookEast: ObjectAppearanceInstance.EAST
        property int south: OutfitAppearanceInstance.SOUTH
    })"));
    ASSERT_NE(pObject, nullptr);
    // None of the values is 0 on purpose of the check below: a property that is missing or was
    // never assigned reads as 0 through toInt() and so cannot pass.
    const std::vector<std::pair<const char*, int>> expected{{"tournamentPhaseNone", -1},
                                                            {"houseActionNone", -1},
                                                            {"houseActionBid", 1},
                                                            {"worldType", 3},
                                                            {"skillTile", 35},
                                                            {"ink", 18},
                                                            {"hookEast", 2},
                                                            {"south", 2}};
    for (const auto& [name, value] : expected)
        EXPECT_EQ(pObject->property(name).toInt(), value) << name;
    EXPECT_EQ(m_capture.warnings(), QStringList());
}

struct TRefusedCase
{
    // Also becomes the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    const char* body;
    const char* reason;
};

class RefusedRows
    : public ValueTypeRows
    , public ::testing::WithParamInterface<TRefusedCase>
{
};

TEST_P(RefusedRows, InstantiationFailsWithTheReason)
{
    QString errors;
    EXPECT_EQ(create(QString::fromLatin1(GetParam().body), &errors), nullptr);
    // Looked for as a part of the text, because errorString() puts the URL and the line number
    // before the reason.
    EXPECT_TRUE(errors.contains(QString::fromLatin1(GetParam().reason))) << errors.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRows,
    ::testing::Values(TRefusedCase{"AppearanceInstance", "AppearanceInstance {}",
                                   "can not instantiate AppearanceInstance in qml"},
                      TRefusedCase{"WorldMapCamera", "WorldMapCamera {}", "can not instantiate WorldMapCamera in qml"},
                      TRefusedCase{"MarokEnums", "MarokEnums {}", "can not instantiate MarokEnums in qml"}),
    [](const ::testing::TestParamInfo<TRefusedCase>& info) { return std::string(info.param.name); });

}  // namespace valuetyperows_test
