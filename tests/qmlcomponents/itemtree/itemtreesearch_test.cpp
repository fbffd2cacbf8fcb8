// The searches of the item tree: the target item under a point, the drop area that takes a
// drag, and every visible item of a class.
#include "qmlcomponents/itemtreesearch.h"
#include "qmlcomponents/registerqmltypes.h"
#include "qmlcomponents/targetselectionquickitem.h"

#include "main/casenames.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace marok::qmlcomponents::test {
namespace {

// The class name as the meta-object reports it, with its namespaces. The searches get the class as
// text, so a renamed or moved class has to be changed here too.
const QString TARGET_CLASS = QStringLiteral("marok::qmlcomponents::TTargetSelectionQuickItem");
// Must equal the keys written out in DROP_AREAS_QML; the QML text cannot refer to this constant.
const QString MIME_TYPE = QStringLiteral("application/x-move-marok-object");

// Equal z with overlap (a, b), a higher z listed first (c over d), a child reaching out of a
// clipping parent, children of a hidden and of a disabled parent, and a match inside a match.
const char* const TARGETS_QML = R"(
import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
Item {
    width: 400; height: 400
    MarokTargetSelection { objectName: "a"; width: 100; height: 100 }
    MarokTargetSelection { objectName: "b"; x: 50; width: 100; height: 100 }
    MarokTargetSelection { objectName: "c"; x: 200; width: 100; height: 100; z: 1 }
    MarokTargetSelection { objectName: "d"; x: 250; width: 100; height: 100 }
    Item {
        x: 0; y: 200; width: 50; height: 50; clip: true
        MarokTargetSelection { objectName: "clipped"; width: 150; height: 150 }
    }
    Item {
        x: 0; y: 350; width: 50; height: 50; visible: false
        MarokTargetSelection { objectName: "hiddenChild"; width: 50; height: 50 }
    }
    Item {
        x: 100; y: 350; width: 50; height: 50; enabled: false
        MarokTargetSelection { objectName: "disabledChild"; width: 50; height: 50 }
    }
    MarokTargetSelection {
        objectName: "outer"; x: 300; y: 200; width: 100; height: 100
        MarokTargetSelection { objectName: "inner"; width: 50; height: 50 }
    }
}
)";

// Drop areas one level below the root: a lower sibling that takes the drag under everything, a
// parent that takes it over children that do not, and a group whose topmost child refuses it.
const char* const DROP_AREAS_QML = R"(
import QtQuick 2.15
Item {
    width: 400; height: 400
    Item {
        width: 400; height: 400
        DropArea { objectName: "lowerSibling"; width: 400; height: 400; keys: ["application/x-move-marok-object"] }
        DropArea {
            objectName: "parentArea"; width: 200; height: 200; keys: ["application/x-move-marok-object"]
            DropArea { objectName: "wrongKeys"; width: 100; height: 100; keys: ["text/plain"] }
            DropArea { objectName: "emptyKeys"; x: 100; width: 100; height: 100 }
        }
        Item {
            x: 200; width: 200; height: 200
            DropArea { objectName: "groupAccepting"; width: 200; height: 200; keys: ["application/x-move-marok-object"] }
            DropArea { objectName: "groupRefusing"; width: 100; height: 100; keys: ["text/plain"] }
        }
    }
}
)";

class ItemTreeSearchTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        initQmlComponentsResources();
        registerQmlTypes();
    }

    // The fixture keeps the root, so the returned pointer holds until the next call of create() or
    // the end of the test. It is null when the text does not give an item, which the callers check
    // with ASSERT_NE.
    QQuickItem* create(const char* qml)
    {
        QQmlComponent component(&m_engine);
        component.setData(QByteArray(qml), QUrl(QStringLiteral("qrc:/test/Tree.qml")));
        m_pRoot.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_NE(m_pRoot, nullptr) << component.errorString().toStdString();
        return m_pRoot.get();
    }

    // Turns a null result into "none", so a case can expect to find nothing in the same way as it
    // expects a name.
    static std::string nameOf(const QQuickItem* pItem)
    {
        return pItem != nullptr ? pItem->objectName().toStdString() : std::string("none");
    }

    QQmlEngine m_engine;
    // Declared after the engine, so the tree is destroyed while its engine still exists.
    std::unique_ptr<QQuickItem> m_pRoot;
};

struct TPointCase
{
    std::string name;
    // In the coordinates of the root, whose own position is 0,0.
    QPointF point;
    std::string found;
};

class TargetItemSearchTest
    : public ItemTreeSearchTest
    , public ::testing::WithParamInterface<TPointCase>
{
};

// Both searches must agree: one takes the root and knows the class itself, the other takes the
// root's children and the class by name.
TEST_P(TargetItemSearchTest, FindsTheTopmostTargetUnderThePoint)
{
    QQuickItem* pRoot = create(TARGETS_QML);
    ASSERT_NE(pRoot, nullptr);
    EXPECT_EQ(nameOf(findTargetItemAt(GetParam().point, pRoot)), GetParam().found);
    EXPECT_EQ(nameOf(findItemOfClassAt(GetParam().point, pRoot->childItems(), TARGET_CLASS)), GetParam().found);
}

// At 75,50 "a" and "b" overlap and the later one wins; at 275,50 the z of "c" outweighs the later
// place of "d". 100,225 lies within the clipped child of 150 by 150 but outside its parent, which
// is 50 wide. 310,210 is 10,10 inside "outer" and so on "inner", while 380,280 is 80,80 and past
// it. A disabled parent hides its children from this search.
INSTANTIATE_TEST_SUITE_P(Points, TargetItemSearchTest,
                         ::testing::Values(TPointCase{"equal_z_the_later_one", {75, 50}, "b"},
                                           TPointCase{"equal_z_only_the_earlier_one", {25, 50}, "a"},
                                           TPointCase{"the_higher_z", {275, 50}, "c"},
                                           TPointCase{"inside_the_clip", {25, 225}, "clipped"},
                                           TPointCase{"outside_the_clip", {100, 225}, "none"},
                                           TPointCase{"below_a_hidden_parent", {25, 375}, "none"},
                                           TPointCase{"below_a_disabled_parent", {125, 375}, "none"},
                                           TPointCase{"the_child_before_its_parent", {310, 210}, "inner"},
                                           TPointCase{"the_parent_beside_its_child", {380, 280}, "outer"},
                                           TPointCase{"nothing_there", {200, 390}, "none"}),
                         marok::test::TCaseNameMember());

struct TDropCase
{
    std::string name;
    QPointF point;
    // An empty list turns the key check off, so the topmost area under the point is the answer
    // whatever its keys are.
    QStringList keys;
    std::string found;
};

class DropAreaSearchTest
    : public ItemTreeSearchTest
    , public ::testing::WithParamInterface<TDropCase>
{
};

TEST_P(DropAreaSearchTest, FindsTheTopmostDropAreaThatTakesTheKeys)
{
    QQuickItem* pRoot = create(DROP_AREAS_QML);
    ASSERT_NE(pRoot, nullptr);
    const TDropCase& drop = GetParam();
    // Starts from the root's children, so the areas are reached through the plain Item that holds
    // them.
    EXPECT_EQ(nameOf(findItemOfClassAtAcceptingKeys(drop.point, pRoot->childItems(), QStringLiteral("QQuickDropArea"),
                                                    drop.keys)),
              drop.found);
    // findDropArea() takes a single type and has no form for an empty key list, so it is compared
    // only in the cases with exactly this key.
    if (drop.keys == QStringList{MIME_TYPE}) {
        EXPECT_EQ(nameOf(findDropArea(drop.point, pRoot, MIME_TYPE)), drop.found);
    }
}

// At 50,50 the child takes "text/plain" alone, so its parent gets the drag. At 150,50 the child
// has no keys: Qt Quick would let it accept any drag, but this search passes over it when keys are
// given. At 250,50 "groupAccepting" also lies under the point and is still not chosen. The last
// two cases use the same points without keys, and the children win.
INSTANTIATE_TEST_SUITE_P(
    Points, DropAreaSearchTest,
    ::testing::Values(TDropCase{"other_keys_give_way_to_the_parent", {50, 50}, {MIME_TYPE}, "parentArea"},
                      TDropCase{"empty_keys_give_way_to_the_parent", {150, 50}, {MIME_TYPE}, "parentArea"},
                      // The refused area's siblings are not searched again: the lower sibling of its parent is next.
                      TDropCase{"a_refusing_area_skips_its_siblings", {250, 50}, {MIME_TYPE}, "lowerSibling"},
                      TDropCase{"only_the_lower_sibling_there", {50, 300}, {MIME_TYPE}, "lowerSibling"},
                      TDropCase{"without_keys_the_first_area", {50, 50}, {}, "wrongKeys"},
                      TDropCase{"without_keys_an_area_without_keys", {150, 50}, {}, "emptyKeys"}),
    marok::test::TCaseNameMember());

// Unlike the search at a point, this one goes below a disabled parent and takes in "clipped" as a
// whole. It skips what is hidden.
TEST_F(ItemTreeSearchTest, CollectsVisibleItemsTopDownWithDescendantsFirst)
{
    QQuickItem* pRoot = create(TARGETS_QML);
    ASSERT_NE(pRoot, nullptr);
    // Kept to compare with at the end. The walk goes by z and from last to first, so it needs an
    // order of its own and must leave this list alone.
    const QList<QQuickItem*> rootChildren = pRoot->childItems();
    QList<QQuickItem*> found;
    collectItemsOfClass(rootChildren, TARGET_CLASS, found);
    std::vector<std::string> names;
    for (const QQuickItem* pItem : found)
        names.push_back(nameOf(pItem));
    // "c" leads with z 1. The rest share z 0 and come from last to first: "inner" before its
    // parent "outer", then "disabledChild", nothing for the hidden parent, "clipped", "d", "b" and
    // "a".
    EXPECT_EQ(names, (std::vector<std::string>{"c", "inner", "outer", "disabledChild", "clipped", "d", "b", "a"}));
    EXPECT_EQ(pRoot->childItems(), rootChildren) << "the caller's list keeps its order";
}

}  // namespace
}  // namespace marok::qmlcomponents::test
