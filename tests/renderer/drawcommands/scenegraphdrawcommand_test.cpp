/*
 * Checks the draw commands of the scene graph: how they compare, number themselves, clone, move
 * and build themselves from a sprite record. Small factories build sprites, rectangles and filled
 * containers, and a parameterised table turns them into pairs whose equality is tested in both
 * directions. Leaf commands are equal when type and id match, whatever their other values, while
 * containers compare by type and children. Each construction takes its id from the process-wide
 * counter nextDrawCommandId, so tests that set the counter hold a guard that restores it on exit.
 */
#include "renderer/appearanceinstancespritedrawcommandinfo.h"
#include "renderer/scenegraphdrawcommand.h"

#include "main/casenames.h"
#include "testspriteinfo.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <utility>

namespace marok::renderer {
namespace {

using test::makeSpriteInfo;
using test::TTestSpriteInfo;
using TCommandPointer = std::unique_ptr<IScenegraphDrawCommand>;

// Puts the process-wide id counter back after a test that moved it.
class TDrawCommandIdCounterGuard
{
public:
    TDrawCommandIdCounterGuard()
        : m_saved(nextDrawCommandId)
    {
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT. Ids taken
    // under the guard can be handed out again later, so commands built under it should be compared
    // only with each other.
    ~TDrawCommandIdCounterGuard() { nextDrawCommandId = m_saved; }

private:
    // Counter value at construction. The guard must therefore be declared before the test assigns
    // nextDrawCommandId, or it would restore the test's own number.
    quint32 m_saved;
};

// Two calls with the same arguments give commands with different ids, which are therefore unequal.
// A pair with the same id has to come from clone() or from resetting the counter.
TCommandPointer makeSprite(int spriteValue, const QRect& targetRect)
{
    return std::make_unique<TSpriteScenegraphDrawCommand>(std::make_unique<TTestSpriteInfo>(spriteValue), targetRect);
}

TCommandPointer makeRectangle(const QColor& color)
{
    // The geometry is fixed and has fractional corners, so the clone test would notice if it were
    // rounded to whole pixels.
    return std::make_unique<TColoredRectangleScenegraphDrawCommand>(color, QRectF(1.5, 2.5, 10.0, 20.0));
}

// A container with a sprite and a nested container holding a rectangle.
template <typename TContainer, typename... TArguments>
std::unique_ptr<TContainer> makeFilledContainer(TArguments&&... arguments)
{
    // Child 0 is the sprite and child 1 the nested container. Several tests reach into
    // getChildren()[1] and then its child 0, so this order must stay.
    auto pContainer = std::make_unique<TContainer>(std::forward<TArguments>(arguments)...);
    pContainer->addChild(makeSprite(1, QRect(0, 0, 32, 32)));
    auto pNested = makeDrawCommandWithChilds();
    pNested->addChild(makeRectangle(Qt::red));
    pContainer->addChild(std::move(pNested));
    return pContainer;
}

template <typename TCommand>
TCommand& as(const TCommandPointer& pCommand)
{
    // A reference cast throws std::bad_cast when the command has another type, so a wrong cast
    // ends the test instead of handing on a null pointer.
    return dynamic_cast<TCommand&>(*pCommand);
}

// One row of the equality table. The pair is made by a function because the commands are move-only
// and should take their ids while the test runs, not during static initialisation.
struct TEqualityCase
{
    const char* name;
    std::function<std::pair<TCommandPointer, TCommandPointer>()> make;
    // Expected answer of isEqual, in both directions.
    bool equal;
};
MAROK_PRINT_CASE_AS(TEqualityCase, testCase.name)

const TEqualityCase EQUALITY_CASES[] = {
    {"SpritesWithTheSameIdAndOtherRectanglesAreEqual",
     [] {
         auto pSprite = makeSprite(1, QRect(0, 0, 32, 32));
         // The clone keeps the id. The rectangle and the sprite are then both replaced, and the
         // two commands still count as equal.
         auto pClone = pSprite->clone();
         as<TSpriteScenegraphDrawCommand>(pClone).setTargetRect(QRect(64, 64, 16, 16));
         as<TSpriteScenegraphDrawCommand>(pClone).setSpriteIdentifier(std::make_unique<TTestSpriteInfo>(2));
         return std::make_pair(std::move(pSprite), std::move(pClone));
     },
     true},
    {"SpritesWithTheSameRectangleAndOtherIdsDiffer",
     [] { return std::make_pair(makeSprite(1, QRect(0, 0, 32, 32)), makeSprite(1, QRect(0, 0, 32, 32))); }, false},
    {"RectanglesWithTheSameIdAndOtherColoursAreEqual",
     [] {
         auto pRectangle = makeRectangle(Qt::red);
         auto pClone = pRectangle->clone();
         as<TColoredRectangleScenegraphDrawCommand>(pClone).setColor(Qt::blue);
         return std::make_pair(std::move(pRectangle), std::move(pClone));
     },
     true},
    {"RectanglesWithTheSameValuesAndOtherIdsDiffer",
     [] { return std::make_pair(makeRectangle(Qt::red), makeRectangle(Qt::red)); }, false},
    {"ContainerEqualsItsClone",
     [] {
         TCommandPointer pContainer = makeFilledContainer<TScenegraphDrawCommandWithChilds>();
         auto pClone = pContainer->clone();
         return std::make_pair(std::move(pContainer), std::move(pClone));
     },
     true},
    {"ContainerDiffersFromItsCloneWithOneChildMore",
     [] {
         TCommandPointer pContainer = makeFilledContainer<TScenegraphDrawCommandWithChilds>();
         auto pClone = pContainer->clone();
         // The clone ends with three children against two. The added child is a copy of the whole
         // container, taken from the original.
         as<TScenegraphDrawCommandWithChilds>(pClone).addChild(pContainer->clone());
         return std::make_pair(std::move(pContainer), std::move(pClone));
     },
     false},
    {"ContainerDiffersWhenANestedChildIsNewlyBuilt",
     [] {
         TCommandPointer pContainer = makeFilledContainer<TScenegraphDrawCommandWithChilds>();
         auto pClone = pContainer->clone();
         // Index 1 is the nested container put there by makeFilledContainer.
         auto& nested = dynamic_cast<TScenegraphDrawCommandWithChilds&>(
             *as<TScenegraphDrawCommandWithChilds>(pClone).getChildren()[1]);
         // The replacement has the same colour and rectangle as before but a fresh id. The outer
         // containers differ only through this grandchild, so the comparison has to descend two
         // levels.
         nested.getChildren()[0] = makeRectangle(Qt::red);
         return std::make_pair(std::move(pContainer), std::move(pClone));
     },
     false},
    {"ContainersWithoutChildrenAreEqualWhateverTheirIds",
     [] {
         // The explicit template arguments convert the container pointers to the base pointer that
         // the table's pair holds. The two containers have different ids, which do not count when
         // both are childless.
         return std::make_pair<TCommandPointer, TCommandPointer>(makeDrawCommandWithChilds(),
                                                                 makeDrawCommandWithChilds());
     },
     true},
    {"CamerasWithOtherMatricesAndEqualChildrenAreEqual",
     [] {
         QMatrix4x4 moved;
         moved.translate(-100.0f, -50.0f);
         TCommandPointer pCamera = makeFilledContainer<TCameraScenegraphDrawCommand>(moved);
         auto pClone = pCamera->clone();
         // The clone gets a scaling matrix in place of the translation. The children stay equal by
         // id, so the result shows that the matrix takes no part in the comparison.
         QMatrix4x4 zoomed;
         zoomed.scale(2.0f);
         as<TCameraScenegraphDrawCommand>(pClone).setTransform(zoomed);
         return std::make_pair(std::move(pCamera), std::move(pClone));
     },
     true},
    {"OpacitiesWithOtherValuesAndEqualChildrenAreEqual",
     [] {
         TCommandPointer pOpacity = makeFilledContainer<TOpacityScenegraphDrawCommand>(0.25f);
         auto pClone = pOpacity->clone();
         as<TOpacityScenegraphDrawCommand>(pClone).setOpacity(0.75f);
         return std::make_pair(std::move(pOpacity), std::move(pClone));
     },
     true},
    {"CameraAndContainerWithEqualChildrenDiffer",
     [] {
         TCommandPointer pContainer = makeFilledContainer<TScenegraphDrawCommandWithChilds>();
         auto pCamera = std::make_unique<TCameraScenegraphDrawCommand>();
         // Cloned children keep their ids, so both child lists match one by one and the type of
         // the parent is the one thing left to tell the two apart.
         for (const auto& pChild : as<TScenegraphDrawCommandWithChilds>(pContainer).getChildren())
             pCamera->addChild(pChild->clone());
         return std::make_pair<TCommandPointer, TCommandPointer>(std::move(pContainer), std::move(pCamera));
     },
     false},
    {"CameraAndOpacityWithoutChildrenDiffer",
     [] {
         return std::make_pair<TCommandPointer, TCommandPointer>(std::make_unique<TCameraScenegraphDrawCommand>(),
                                                                 std::make_unique<TOpacityScenegraphDrawCommand>());
     },
     false},
    {"SpriteAndRectangleWithTheSameIdDiffer",
     [] {
         TDrawCommandIdCounterGuard guard;
         // Construction advances the counter, so it is set before each of the two commands. Both
         // get id 4242 and differ by type, 4 against 5.
         nextDrawCommandId = 4242;
         auto pSprite = makeSprite(1, QRect(0, 0, 32, 32));
         nextDrawCommandId = 4242;
         auto pRectangle = makeRectangle(Qt::red);
         return std::make_pair(std::move(pSprite), std::move(pRectangle));
     },
     false},
    {"PlainAndAppearanceSpritesWithTheSameIdShareTheirTypeAndAreEqual",
     [] {
         TDrawCommandIdCounterGuard guard;
         nextDrawCommandId = 4242;
         auto pSprite = makeSprite(1, QRect(0, 0, 32, 32));
         nextDrawCommandId = 4242;
         // This class reports the same type as the plain sprite, 4, and gets the same id here, so
         // the two are equal although class, sprite and rectangle differ.
         TCommandPointer pAppearanceSprite = std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>(
             std::make_unique<TTestSpriteInfo>(2), QRect(5, 5, 8, 8));
         return std::make_pair(std::move(pSprite), std::move(pAppearanceSprite));
     },
     true},
};

class TDrawCommandEqualityTest : public ::testing::TestWithParam<TEqualityCase>
{
};

TEST_P(TDrawCommandEqualityTest, ComparesBothWays)
{
    // Each call of make builds a fresh pair, which this test then owns. Asking both sides catches
    // a comparison that depends on which command is on the left.
    auto [pLeft, pRight] = GetParam().make();
    EXPECT_EQ(pLeft->isEqual(*pRight), GetParam().equal);
    EXPECT_EQ(pRight->isEqual(*pLeft), GetParam().equal);
    EXPECT_TRUE(pLeft->isEqual(*pLeft));
}

INSTANTIATE_TEST_SUITE_P(Commands, TDrawCommandEqualityTest, ::testing::ValuesIn(EQUALITY_CASES),
                         marok::test::TCaseNameMember());

TEST(TDrawCommandTest, TypeIdsAndChildrenFlags)
{
    // Types 1 to 3 are the commands with children and 4 and 5 the leaves, which the loop uses as
    // type <= 3. Both sprite classes share 4.
    const std::pair<TCommandPointer, int> commands[] = {
        {makeDrawCommandWithChilds(), 1},
        {makeCameraDrawCommand(QMatrix4x4()), 2},
        {std::make_unique<TOpacityScenegraphDrawCommand>(0.5f), 3},
        {makeSprite(1, QRect()), 4},
        {std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>(), 4},
        {makeRectangle(Qt::red), 5},
    };
    for (const auto& [pCommand, type] : commands) {
        SCOPED_TRACE(type);
        EXPECT_EQ(pCommand->getType(), type);
        EXPECT_EQ(pCommand->hasChildren(), type <= 3);
        EXPECT_EQ(pCommand->needsRepaint(), 0);
    }
}

TEST(TDrawCommandTest, EveryNewCommandTakesTheNextIdAndAnEmptyChildIsNotAdded)
{
    TDrawCommandIdCounterGuard guard;
    nextDrawCommandId = 1000;
    auto pContainer = makeDrawCommandWithChilds();
    auto pCamera = makeCameraDrawCommand(QMatrix4x4());
    auto pSprite = makeSprite(1, QRect());
    auto pRectangle = makeRectangle(Qt::red);
    EXPECT_EQ(pContainer->getId(), 1000);
    EXPECT_EQ(pCamera->getId(), 1001);
    EXPECT_EQ(pSprite->getId(), 1002);
    EXPECT_EQ(pRectangle->getId(), 1003);
    // Four commands moved the counter from 1000 to 1004. It is unsigned while getId() returns a
    // signed int, hence the suffix.
    EXPECT_EQ(nextDrawCommandId, 1004u);

    // A null child is dropped, so the child list never holds an empty pointer through this call.
    // The temporary container below takes id 1004 and still equals this one, as both are
    // childless.
    pContainer->addChild(nullptr);
    EXPECT_TRUE(pContainer->getChildren().empty());
    EXPECT_TRUE(pContainer->isEqual(*makeDrawCommandWithChilds()));
}

TEST(TDrawCommandTest, IdCounterWrapsAsUnsigned)
{
    TDrawCommandIdCounterGuard guard;
    // The first call returns 2147483647 and moves the counter to 0x80000000, which reads as
    // INT_MIN once turned into an int. Counting in an unsigned type keeps the step defined, where
    // a signed increment would overflow.
    nextDrawCommandId = static_cast<quint32>(INT_MAX);
    EXPECT_EQ(takeNextDrawCommandId(), INT_MAX);
    EXPECT_EQ(takeNextDrawCommandId(), INT_MIN);
    // The last unsigned value reads as -1. The counter then wraps to 0 for the next sprite and
    // stands at 1 afterwards.
    nextDrawCommandId = 0xFFFFFFFFu;
    auto pLast = makeSprite(1, QRect());
    auto pFirst = makeSprite(1, QRect());
    EXPECT_EQ(pLast->getId(), -1);
    EXPECT_EQ(pFirst->getId(), 0);
    EXPECT_EQ(nextDrawCommandId, 1u);
    EXPECT_FALSE(pLast->isEqual(*pFirst));
}

TEST(TDrawCommandTest, CloneKeepsIdRepaintFlagAndEveryField)
{
    auto pSprite = std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>(
        std::make_unique<TTestSpriteInfo>(7), QRect(10, 20, 30, 40));
    // The values set here differ from the defaults 0, 0, 1.0 and 0, so a field that clone()
    // forgets would show up.
    pSprite->setHighlightMode(2);
    pSprite->setSmoothFiltering(1);
    pSprite->setOpacity(0.5);
    pSprite->setNeedsRepaint(1);
    const auto pSpriteClone = pSprite->clone();
    // The cast fails if clone() made only the plain sprite class, which would report the same type
    // id and so pass a check of getType().
    const auto* pSpriteCopy = dynamic_cast<const TAppearanceInstanceSpriteScenegraphDrawCommand*>(pSpriteClone.get());
    ASSERT_NE(pSpriteCopy, nullptr);
    EXPECT_EQ(pSpriteCopy->getId(), pSprite->getId());
    EXPECT_EQ(pSpriteCopy->needsRepaint(), 1);
    EXPECT_EQ(pSpriteCopy->getTargetRect(), QRect(10, 20, 30, 40));
    EXPECT_EQ(pSpriteCopy->getHighlightMode(), 2);
    EXPECT_EQ(pSpriteCopy->getSmoothFiltering(), 1);
    EXPECT_EQ(pSpriteCopy->getOpacity(), 0.5);
    // Identifiers are immutable values: the clone shares the sprite instead of copying it.
    ASSERT_NE(pSpriteCopy->getSpriteIdentifier(), nullptr);
    EXPECT_EQ(pSpriteCopy->getSpriteIdentifier(), pSprite->getSpriteIdentifier());
    // Destroying the original proves that the clone has a share in the sprite of its own and not
    // just a copied address.
    pSprite.reset();
    EXPECT_TRUE(pSpriteCopy->getSpriteIdentifier()->equals(TTestSpriteInfo(7))) << "the sprite outlives the original";

    // The original is a temporary that dies at the end of this statement, so the checks below read
    // a clone that stands alone.
    const auto pRectangleClone = makeRectangle(Qt::green)->clone();
    const auto& rectangle = as<TColoredRectangleScenegraphDrawCommand>(pRectangleClone);
    EXPECT_EQ(rectangle.getColor(), QColor(Qt::green));
    EXPECT_EQ(rectangle.getRect(), QRectF(1.5, 2.5, 10.0, 20.0));

    QMatrix4x4 transform;
    transform.translate(3.0f, 4.0f);
    auto pCamera = makeFilledContainer<TCameraScenegraphDrawCommand>(transform);
    pCamera->setNeedsRepaint(1);
    const TCommandPointer pCameraClone = pCamera->clone();
    const auto& camera = as<TCameraScenegraphDrawCommand>(pCameraClone);
    EXPECT_EQ(camera.getId(), pCamera->getId());
    EXPECT_EQ(camera.needsRepaint(), 1);
    EXPECT_EQ(camera.getTransform(), transform);
    ASSERT_EQ(camera.getChildren().size(), 2u);
    for (std::size_t index = 0; index < 2; ++index) {
        // Other addresses with the same ids mean that the children were cloned too, not shared and
        // not built anew.
        EXPECT_NE(camera.getChildren()[index].get(), pCamera->getChildren()[index].get()) << "deep copy";
        EXPECT_EQ(camera.getChildren()[index]->getId(), pCamera->getChildren()[index]->getId());
    }
    // The clone lives on when the original goes.
    pCamera.reset();
    EXPECT_EQ(as<TScenegraphDrawCommandWithChilds>(camera.getChildren()[1]).getChildren()[0]->getType(), 5);

    const TCommandPointer pOpacityClone = std::make_unique<TOpacityScenegraphDrawCommand>(0.25f)->clone();
    EXPECT_EQ(as<TOpacityScenegraphDrawCommand>(pOpacityClone).getOpacity(), 0.25f);
}

TEST(TDrawCommandTest, SpriteCommandFromCompactRecord)
{
    TDrawCommandIdCounterGuard guard;
    // The sprite's rectangle starts at (3, 5) and is 20 by 24 large. The checks below use the
    // offset and the size separately.
    const auto pSpriteInfo = makeSpriteInfo(9, QRect(3, 5, 20, 24), QSize(64, 64));
    TAppearanceInstanceSpriteDrawCommandInfoCompact record;
    record.m_pSpriteInfo = pSpriteInfo;
    record.m_pixelX = 100;
    record.m_pixelY = -200;
    record.m_highlightMode = 2;
    nextDrawCommandId = 77;

    const TAppearanceInstanceSpriteScenegraphDrawCommand command(record);

    EXPECT_EQ(command.getId(), 77);
    // The command takes the record's pixels as its corner and the size from the sprite. The
    // record's own target rectangle adds the sprite's offset as well: 100 + 3 = 103 and -200 + 5 =
    // -195.
    EXPECT_EQ(command.getTargetRect(), QRect(100, -200, 20, 24));
    EXPECT_EQ(record.getTargetRect(), QRect(103, -195, 20, 24));
    EXPECT_EQ(command.getSpriteIdentifier(), pSpriteInfo.get()) << "the command shares the record's sprite";
    EXPECT_EQ(command.getSpriteIdentifier()->getType(), 2);
    // The three owners are the local pointer, the record and the command.
    EXPECT_EQ(pSpriteInfo.use_count(), 3) << "the record keeps its sprite";
    // The record asks for highlight mode 2, but this constructor leaves the mode at its default.
    EXPECT_EQ(command.getHighlightMode(), 0);
    EXPECT_EQ(command.getSmoothFiltering(), 0);
    EXPECT_EQ(command.getOpacity(), 1.0);
    EXPECT_EQ(command.needsRepaint(), 0);
}

TEST(TDrawCommandTest, MovedCommandTakesSpriteAndRectangleWithANewIdAndDefaults)
{
    TAppearanceInstanceSpriteScenegraphDrawCommand source(std::make_unique<TTestSpriteInfo>(4), QRect(1, 2, 3, 4));
    source.setHighlightMode(3);
    source.setSmoothFiltering(1);
    source.setOpacity(0.5);
    source.setNeedsRepaint(1);
    const auto* pIdentifier = source.getSpriteIdentifier();
    // The source already has its id, so the counter now holds the one that the moved command will
    // take.
    const int expectedId = static_cast<int>(nextDrawCommandId);

    const TAppearanceInstanceSpriteScenegraphDrawCommand moved(std::move(source));

    EXPECT_EQ(moved.getId(), expectedId);
    // Moving does not transfer identity: the source keeps its id, and since sprites compare by id
    // the two are unequal.
    EXPECT_NE(moved.getId(), source.getId());
    EXPECT_FALSE(moved.isEqual(source));
    EXPECT_EQ(moved.getSpriteIdentifier(), pIdentifier);
    // The sprite is handed over, not shared, and the source is left without one. Highlight,
    // filtering, opacity and repaint flag stay behind, and the new command starts with defaults.
    EXPECT_EQ(source.getSpriteIdentifier(), nullptr);
    EXPECT_EQ(moved.getTargetRect(), QRect(1, 2, 3, 4));
    EXPECT_EQ(moved.getHighlightMode(), 0);
    EXPECT_EQ(moved.getSmoothFiltering(), 0);
    EXPECT_EQ(moved.getOpacity(), 1.0);
    EXPECT_EQ(moved.needsRepaint(), 0);
}

TEST(TDrawCommandTest, DefaultSpriteHasTheNullRectangleAndNoSprite)
{
    const TSpriteScenegraphDrawCommand sprite;
    // QRect counts its corners as inside, so a right and bottom edge of -1 with the top left at 0
    // gives width and height 0.
    EXPECT_EQ(sprite.getTargetRect(), QRect(QPoint(0, 0), QPoint(-1, -1)));
    EXPECT_EQ(sprite.getSpriteIdentifier(), nullptr);
    EXPECT_EQ(sprite.getOpacity(), 1.0);
    // Cloning a command without a sprite stays possible.
    EXPECT_TRUE(sprite.clone()->isEqual(sprite));
}

}  // namespace
}  // namespace marok::renderer
