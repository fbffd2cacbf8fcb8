// The model helper QML reads rows through: whole rows by role name, one role by name, rows by
// number, and the proxies it makes; and the tutorial markers found in an item tree.
#include "qmlcomponents/helperproxymodel.h"
#include "qmlcomponents/itemtreesearch.h"
#include "qmlcomponents/registerqmltypes.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace helperproxymodel_test {

using marok::qmlcomponents::TAbstractItemModelHelper;
using marok::qmlcomponents::THelperProxyModel;

// Roles from Qt::UserRole upwards are free for applications, so these do not collide with the
// built-in ones.
constexpr int NAME_ROLE = Qt::UserRole + 1;
constexpr int LEVEL_ROLE = Qt::UserRole + 2;
constexpr int NAMELESS_ROLE = Qt::UserRole + 3;

// Two rows of a name and a level, with a third role that has no name.
std::unique_ptr<QStandardItemModel> makeCharacterModel()
{
    auto pModel = std::make_unique<QStandardItemModel>();
    // Replaces the model's default role names, so the row maps below hold these names and no
    // "display" or "edit".
    pModel->setItemRoleNames({{NAME_ROLE, "name"}, {LEVEL_ROLE, "level"}, {NAMELESS_ROLE, ""}});
    for (const auto& [name, level] : std::vector<std::pair<QString, int>>{{"Aldra", 8}, {"Borin", 21}}) {
        // appendRow() hands the item to the model, which deletes it.
        auto* pItem = new QStandardItem();
        pItem->setData(name, NAME_ROLE);
        pItem->setData(level, LEVEL_ROLE);
        // The nameless role holds a value on purpose. When it is absent from the row map, the
        // missing name is the reason and not a missing value.
        pItem->setData(QStringLiteral("hidden"), NAMELESS_ROLE);
        pModel->appendRow(pItem);
    }
    return pModel;
}

TEST(HelperProxyModel, ReadsRowsByRoleNameAndAnswersInvalidForWhatIsNotThere)
{
    const auto pModel = makeCharacterModel();
    TAbstractItemModelHelper helper;
    // The call returns a general type, so the cast also checks that the object made is the helper
    // proxy.
    auto* pProxy = qobject_cast<THelperProxyModel*>(helper.wrapInHelperProxyModel(pModel.get()));
    ASSERT_NE(pProxy, nullptr);

    const QVariantMap first = pProxy->sourceItemDataByRowIndex(0).toMap();
    EXPECT_EQ(first.value("name").toString(), QStringLiteral("Aldra"));
    EXPECT_EQ(first.value("level").toInt(), 8);
    EXPECT_FALSE(first.contains(QString())) << "a role without a name is left out";
    // Indexes of the proxy and of the model name the same row.
    EXPECT_EQ(pProxy->sourceDataByName(pModel->index(1, 0), "name").toString(), QStringLiteral("Borin"));
    // Here the index belongs to the proxy, on the line above to the source model. The proxy has to
    // tell them apart and map its own before reading.
    EXPECT_EQ(pProxy->sourceDataByName(pProxy->index(1, 0), "level").toInt(), 21);

    // Has one row and one column, so its index 0,0 is valid in itself and is refused for belonging
    // to a foreign model.
    QStandardItemModel otherModel(1, 1);
    THelperProxyModel withoutSource;
    struct TInvalidCase
    {
        const char* name;
        QVariant answer;
    };
    // The answers are worked out while this list is built, so one wrong call does not hide the
    // others. The model has rows 0 and 1, which makes -1 and 2 the nearest rows outside it. Role
    // names are compared with their case: "Name" does not find "name".
    const std::vector<TInvalidCase> cases{
        {"invalid index", pProxy->sourceItemData(QModelIndex())},
        {"row -1", pProxy->sourceItemDataByRowIndex(-1)},
        {"row past the end", pProxy->sourceItemDataByRowIndex(2)},
        {"unknown role name", pProxy->sourceDataByName(pModel->index(0, 0), "experience")},
        {"role name in another case", pProxy->sourceDataByName(pModel->index(0, 0), "Name")},
        {"index of another model", pProxy->sourceItemData(otherModel.index(0, 0))},
        {"no source model, by index", withoutSource.sourceItemData(pModel->index(0, 0))},
        {"no source model, by row", withoutSource.sourceItemDataByRowIndex(0)},
        {"no source model, by name", withoutSource.sourceDataByName(pModel->index(0, 0), "name")},
    };
    for (const TInvalidCase& c : cases)
        EXPECT_FALSE(c.answer.isValid()) << c.name;
}

TEST(HelperProxyModel, EveryWrapIsANewProxyThatDiesWithItsModel)
{
    auto pModel = makeCharacterModel();
    TAbstractItemModelHelper helper;
    // QPointers turn null when their object is deleted, which lets the last check see both proxies
    // go.
    QPointer<QObject> pFirst = helper.wrapInHelperProxyModel(pModel.get());
    QPointer<QObject> pSecond = helper.wrapInHelperProxyModel(pModel.get());
    EXPECT_NE(pFirst, pSecond);
    EXPECT_EQ(pFirst->parent(), pModel.get());
    // JavaScript ownership lets the QML engine collect an object, but not while it has a parent.
    // With the model as parent, a proxy that QML no longer refers to stays until the model goes.
    EXPECT_EQ(QQmlEngine::objectOwnership(pSecond), QQmlEngine::JavaScriptOwnership);
    // Deleting a QObject deletes its children, so both proxies go here although the helper that
    // made them is still alive.
    pModel.reset();
    EXPECT_TRUE(pFirst.isNull() && pSecond.isNull());
}

TEST(HelperProxyModel, QmlReadsARowThroughTheSingleton)
{
    marok::qmlcomponents::initQmlComponentsResources();
    marok::qmlcomponents::registerQmlTypes();
    const auto pModel = makeCharacterModel();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
QtObject {
    property var model
    readonly property string secondName: model ? AbstractItemModelHelper.wrapInHelperProxyModel(model).sourceItemDataByRowIndex(1).name : ""
}
)",
                      QUrl(QStringLiteral("qrc:/test/Reader.qml")));
    // Creation is split so that the model can be set before the bindings are first evaluated in
    // completeCreate(). Row 1 of the model then gives "Borin". The condition in the binding yields
    // an empty string while there is no model.
    std::unique_ptr<QObject> pReader(component.beginCreate(engine.rootContext()));
    ASSERT_NE(pReader, nullptr) << component.errorString().toStdString();
    // The pointer is stored as a plain QObject pointer, the form in which QML takes an object into
    // a var property.
    pReader->setProperty("model", QVariant::fromValue<QObject*>(pModel.get()));
    component.completeCreate();
    EXPECT_EQ(pReader->property("secondName").toString(), QStringLiteral("Borin"));
}

TEST(TutorialMarkerSearch, FindsTheVisibleMarkersBelowTheRootDescendantsFirst)
{
    marok::qmlcomponents::initQmlComponentsResources();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
MarokTutorialMarker {
    objectName: "root"
    MarokTutorialMarker { objectName: "low" }
    Item { visible: false; MarokTutorialMarker { objectName: "hidden" } }
    MarokTutorialMarker { objectName: "high"; z: 2; MarokTutorialMarker { objectName: "nested" } }
    Item { enabled: false; MarokTutorialMarker { objectName: "disabled" } }
}
)",
                      QUrl(QStringLiteral("qrc:/test/Markers.qml")));
    // The cast gives null if creation failed or the root is no item. The unique_ptr then holds
    // nothing and the next line reports the error.
    std::unique_ptr<QQuickItem> pRoot(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_NE(pRoot, nullptr) << component.errorString().toStdString();
    QStringList names;
    for (auto* pMarker : marok::qmlcomponents::findTutorialMarkerItems(pRoot.get()))
        names << pMarker->objectName();
    // Siblings go from top to bottom: "high" leads with z 2, and among equal z the later one comes
    // first, so "disabled" precedes "low". "nested" comes before its parent "high". The hidden
    // branch is skipped, the disabled one is not, and the root itself is left out although it is a
    // marker.
    EXPECT_EQ(names, (QStringList{"nested", "high", "disabled", "low"}));
    EXPECT_TRUE(marok::qmlcomponents::findTutorialMarkerItems(nullptr).empty());
}

}  // namespace helperproxymodel_test
