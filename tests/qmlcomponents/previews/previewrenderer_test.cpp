// The previews' instances and draw commands without looking at pixels: what a rebuild makes of
// the entries, what an empty list or a missing storage manager leaves, the race lookups, and
// that equal writes announce nothing.

#include "qmlcomponents/previews/appearanceinstancerenderer.h"
#include "qmlcomponents/previews/racelookups.h"
#include "qmlcomponents/previews/singleobjectappearanceinstancerenderer.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"

#include "appearances/appearanceinstancegenericstorage.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "uihelpers/staticmonsters.h"
#include "uihelpers/texts.h"

#include "previewfixture.h"

#include <QSignalSpy>

#include <functional>

namespace previewrenderer_test {

using marok::qmlcomponents::TAppearanceInstanceInfoQmlType;
using marok::qmlcomponents::TAppearanceInstanceRenderer;
using marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
using marok::qmlcomponents::TOutfitAppearanceInstanceQmlType;
using marok::qmlcomponents::TSingleObjectAppearanceInstanceRenderer;

// These tests show no window. They call refreshAppearanceInstances() to make the instances and
// then rebuildDrawCommands() to make the commands, so the results can be checked at once without
// waiting for a frame.
class PreviewRenderer : public marok::test::previews::PreviewTest
{
protected:
    void SetUp() override
    {
        PreviewTest::SetUp();
        // The lookups are set for the whole module, not for one renderer, so each test installs
        // them anew.
        marok::qmlcomponents::setRaceLookups(
            {&marok::uihelpers::monsterName, &marok::uihelpers::createMonsterAppearanceInstance});
    }
    void TearDown() override
    {
        // Putting back empty lookups keeps this fixture's functions from reaching tests of other
        // fixtures in the same process.
        marok::qmlcomponents::setRaceLookups({});
        PreviewTest::TearDown();
    }

    // Two objects in neighbouring fields, the second 32 pixels to the right. The fixture owns the
    // renderer, so callers must not delete it.
    TAppearanceInstanceRenderer* listWithTwoObjects(bool withStorageManager = true)
    {
        return create<TAppearanceInstanceRenderer>(
            "AppearanceInstanceRenderer { width: 96; height: 64\n"
            "  appearanceInstances: [ ObjectAppearanceInstance { typeid: 100 },"
            " ObjectAppearanceInstance { typeid: 130; position: Qt.point(32, 0) } ] }",
            withStorageManager);
    }
};

TEST_F(PreviewRenderer, ACumulativeCountAbove255IsMadeWith255)
{
    auto* pRenderer = create<TAppearanceInstanceRenderer>(
        "AppearanceInstanceRenderer { width: 64; height: 64\n"
        "  appearanceInstances: [ ObjectAppearanceInstance { typeid: 140; cumulativeCount: 1000 } ] }");
    ASSERT_NE(pRenderer, nullptr);
    pRenderer->refreshAppearanceInstances();
    // The refresh links each entry to its instance by id, so the entry's id finds the instance in
    // the storage.
    const auto pInstance = pRenderer->getStorage()->find(pRenderer->instanceAt(0)->getInstanceId());
    const auto* pCumulative = dynamic_cast<const marok::appearances::TCumulativeObjectAppearanceInstance*>(
        pInstance.get());
    ASSERT_NE(pCumulative, nullptr);
    // The entry accepts 1000 as written; the limit shows in the instance made from it.
    EXPECT_EQ(pCumulative->getCount(), 255);
}

TEST_F(PreviewRenderer, AnEmptyListAndUnknownTypesDrawNothing)
{
    auto* pRenderer = listWithTwoObjects();
    ASSERT_NE(pRenderer, nullptr);
    pRenderer->refreshAppearanceInstances();
    pRenderer->rebuildDrawCommands();
    // Makes sure there was something to draw, so that the null further down proves the commands
    // were removed and not just never built.
    ASSERT_NE(pRenderer->getScenegraphDrawCommands(), nullptr);

    QSignalSpy listChanged(pRenderer, &TAppearanceInstanceRenderer::appearancesChanged);
    pRenderer->clearInstances();
    pRenderer->rebuildDrawCommands();
    // Clearing two entries is announced once for the whole list, not once per entry.
    EXPECT_EQ(listChanged.count(), 1);
    EXPECT_EQ(pRenderer->getScenegraphDrawCommands(), nullptr);
    EXPECT_EQ(pRenderer->instanceAt(0), nullptr) << "outside the list";

    // A type the appearances do not know is skipped without an error.
    TObjectAppearanceInstanceInfoQmlType unknown;
    // The entry lives on the stack while the renderer lives until TearDown(). The list therefore
    // has to let go of it before the test returns, which the last clearInstances() does.
    unknown.setTypeID(65000);
    pRenderer->appendInstance(&unknown);
    pRenderer->refreshAppearanceInstances();
    // The storage exists but stays empty: the entry remains in the list without an instance.
    EXPECT_EQ(pRenderer->getStorage()->getInstanceCount(), 0);
    pRenderer->clearInstances();
}

TEST_F(PreviewRenderer, WithoutAStorageManagerNothingIsMadeOrDrawn)
{
    auto* pList = listWithTwoObjects(false);
    ASSERT_NE(pList, nullptr);
    EXPECT_EQ(pList->getStorage(), nullptr);
    // Both calls must come back quietly without a storage, because a preview can be created before
    // its manager is there.
    pList->refreshAppearanceInstances();
    pList->rebuildDrawCommands();
    EXPECT_EQ(pList->getScenegraphDrawCommands(), nullptr);
    // Race 501 does have a look, as RaceNamesAndLooks shows, so the null here comes from the
    // missing manager.
    EXPECT_EQ(pList->createAppearanceInstanceByRaceID(501), nullptr);

    // This second create() destroys the list renderer, so pList is dangling from here on.
    auto* pSingle = create<TSingleObjectAppearanceInstanceRenderer>(
        "SingleObjecAppearanceInstanceRenderer { width: 32; height: 32; typeid: 100 }", false);
    ASSERT_NE(pSingle, nullptr);
    pSingle->refreshAppearanceInstances();
    pSingle->rebuildDrawCommands();
    EXPECT_EQ(pSingle->getScenegraphDrawCommands(), nullptr);
}

// The object is 32 x 32, so filling the 256 x 256 item would take a factor of 8; shrinkToFit must
// stop at 1.
TEST_F(PreviewRenderer, ShrinkToFitNeverEnlarges)
{
    auto* pRenderer = create<TAppearanceInstanceRenderer>(
        "AppearanceInstanceRenderer { width: 256; height: 256; shrinkToFit: true\n"
        "  appearanceInstances: [ ObjectAppearanceInstance { typeid: 100 } ] }");
    ASSERT_NE(pRenderer, nullptr);
    pRenderer->refreshAppearanceInstances();
    pRenderer->rebuildDrawCommands();
    const auto* pCamera = dynamic_cast<const marok::renderer::TCameraScenegraphDrawCommand*>(
        pRenderer->getScenegraphDrawCommands().get());
    ASSERT_NE(pCamera, nullptr);
    EXPECT_FLOAT_EQ(pCamera->getTransform()(0, 0), 1.0F);
}

// One setter call that repeats the value already set, with the property name used in the failure
// message.
struct TEqualWrite
{
    const char* name;
    std::function<void(TSingleObjectAppearanceInstanceRenderer&)> write;
};

TEST_F(PreviewRenderer, WritingTheSameValueAnnouncesNothing)
{
    // The values here and in the table below belong together. Changing one side alone turns an
    // equal write into a real change and fails the test.
    auto* pRenderer = create<TSingleObjectAppearanceInstanceRenderer>(
        "SingleObjecAppearanceInstanceRenderer { width: 32; height: 32; typeid: 110; liquidType: "
        "ObjectAppearanceInstance.WINE;"
        " cumulativeCount: 3; hookDirection: ObjectAppearanceInstance.EAST; scaleFactor: 2; animated: true;"
        " smoothTextureFiltering: true }");
    ASSERT_NE(pRenderer, nullptr);
    const std::vector<TEqualWrite> writes = {
        {"typeid", [](auto& renderer) { renderer.setTypeID(110); }},
        {"cumulativeCount", [](auto& renderer) { renderer.setCumulativeCount(3); }},
        {"liquidType", [](auto& renderer) { renderer.setLiquidType(TObjectAppearanceInstanceInfoQmlType::WINE); }},
        {"hookDirection",
         [](auto& renderer) { renderer.setHookDirection(TObjectAppearanceInstanceInfoQmlType::EAST); }},
        {"scaleFactor", [](auto& renderer) { renderer.setScaleFactor(2.0F); }},
        {"animated", [](auto& renderer) { renderer.setAnimated(true); }},
        {"smoothTextureFiltering", [](auto& renderer) { renderer.setSmoothTextureFiltering(true); }},
    };
    // The spies start after creation, so the writes made while the QML loads are not counted.
    QSignalSpy propertyChanged(pRenderer, &TSingleObjectAppearanceInstanceRenderer::propertyChanged);
    QSignalSpy rendererChanged(pRenderer, &TSingleObjectAppearanceInstanceRenderer::rendererChanged);
    for (const TEqualWrite& write : writes) {
        write.write(*pRenderer);
        // The counts run on over the loop. Once one write announces something, the later ones fail
        // too, so the first name reported is the one to look at.
        EXPECT_EQ(propertyChanged.count() + rendererChanged.count(), 0) << write.name;
    }
    // The counter-check: without it, a renderer that announced nothing at all would pass.
    pRenderer->setTypeID(111);
    EXPECT_EQ(propertyChanged.count(), 1) << "a new value is announced";
}

TEST_F(PreviewRenderer, RaceNamesAndLooks)
{
    auto* pRenderer = listWithTwoObjects();
    ASSERT_NE(pRenderer, nullptr);
    EXPECT_EQ(pRenderer->getRaceName(1), QStringLiteral("Grey Rat"));
    EXPECT_EQ(pRenderer->getRaceName(9999), qtTrId("monsters_unknown_name"));
    // An unknown race and a negative id both give the translated fallback name, not an empty
    // string.
    EXPECT_EQ(pRenderer->getRaceName(-5), qtTrId("monsters_unknown_name"));

    // A race that looks like an outfit with add-ons, and one that shows an object.
    auto* pOutfit = qobject_cast<TOutfitAppearanceInstanceQmlType*>(pRenderer->createAppearanceInstanceByRaceID(501));
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_EQ(pOutfit->getTypeID(), 201);
    EXPECT_TRUE(pOutfit->getFirstAddOn());
    // The renderer is the parent and deletes the object with itself, so the test does not have to.
    EXPECT_EQ(pOutfit->parent(), pRenderer);
    EXPECT_EQ(pRenderer->instanceCount(), 2) << "not added to the list";
    // The kind of object returned depends on the race: an outfit entry above, an object entry
    // here. The cast gives null for the wrong kind.
    auto* pObject = qobject_cast<TObjectAppearanceInstanceInfoQmlType*>(
        pRenderer->createAppearanceInstanceByRaceID(4464));
    ASSERT_NE(pObject, nullptr);
    EXPECT_EQ(pObject->getTypeID(), 163);
    // Unlike getRaceName(), this has no fallback: an unknown race gives null, which callers must
    // check.
    EXPECT_EQ(pRenderer->createAppearanceInstanceByRaceID(9999), nullptr);
}

}  // namespace previewrenderer_test
