// Draw-command trees into scene-graph nodes: reuse by position and kind, the pools, setters only
// on change (seen by a renderer that records every change notification), textures that are still
// loading, highlighted sprites under either renderer, commands of unknown types, and runs of
// sprites batched for a renderer that reads only geometry.

#include "qmlcomponents/scenegraph/scenegraphdrawcommandsnode.h"

#include "config/rendererchoice.h"
#include "renderer/scenegraphdrawcommand.h"
#include "renderer/spritetexturecache.h"
#include "renderer/spritetextureprovider.h"
#include "shared/highlightpulse.h"
#include "sprites/effectwrapperspritesheetidentifier.h"
#include "sprites/spritegameactions.h"

#include "texturefakes.h"

#include <QSGAbstractRenderer>
#include <QSGTexture>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using namespace marok::qmlcomponents;
using marok::renderer::IScenegraphDrawCommand;
using marok::renderer::TCameraScenegraphDrawCommand;
using marok::renderer::TColoredRectangleScenegraphDrawCommand;
using marok::renderer::TOpacityScenegraphDrawCommand;
using marok::renderer::TScenegraphDrawCommandWithChilds;
using marok::renderer::TSpriteScenegraphDrawCommand;
using marok::test::textures::TFakeResolver;
using marok::test::textures::TFakeTextureCreator;
using marok::test::textures::TNumberIdentifier;

// Counts the change notifications that reach the scene's root.
class TRecordingRenderer : public QSGAbstractRenderer
{
public:
    // Draws nothing, so the conversion can be watched without a window or an OpenGL context.
    void renderScene(GLuint = 0) override { }
    // Adds up from the moment the root is attached; a test sets it back to 0 before the pass it
    // wants to watch.
    int changes = 0;

protected:
    void nodeChanged(QSGNode*, QSGNode::DirtyState) override { ++changes; }
};

// A command of a type the conversion does not know.
class TUnknownCommand : public marok::renderer::TScenegraphDrawCommandBase
{
public:
    int getType() const override { return 42; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override { return std::make_unique<TUnknownCommand>(); }
};

// `number` selects the sprite in the fake resolver. Only the position of `target` decides where it
// is drawn; the drawn size is the texture's. Mode 0 is plain, and 2 is the red highlight.
std::unique_ptr<TSpriteScenegraphDrawCommand> sprite(int number, const QRect& target, int highlightMode = 0)
{
    auto pCommand = std::make_unique<TSpriteScenegraphDrawCommand>(std::make_unique<TNumberIdentifier>(number), target);
    pCommand->setHighlightMode(highlightMode);
    return pCommand;
}

// A group of the given children, in order.
template <typename... TChildren>
std::unique_ptr<IScenegraphDrawCommand> group(std::unique_ptr<TChildren>... children)
{
    // The comma fold below runs from left to right, so the children stand in the order of the
    // arguments. That matters because nodes are reused by position.
    auto pGroup = marok::renderer::makeDrawCommandWithChilds();
    (pGroup->addChild(std::move(children)), ...);
    return pGroup;
}

// Each test feeds whole trees to one conversion node and looks at the nodes, pools and texture
// requests that result. Members are destroyed in reverse order, so the root and its nodes go
// before the provider, resolver and creator they draw on.
class ScenegraphConversion : public ::testing::Test
{
protected:
    ScenegraphConversion()
    {
        // Sprites 1 to 4 start out the same size; a test that needs a different size adds the
        // number again, and one that needs a sprite still loading erases it.
        for (int number = 1; number <= 4; ++number)
            m_pResolver->add(number, QSize(32, 32));
        // The root now owns the node and deletes it with itself, so nothing else may delete
        // m_pNode.
        m_root.appendChildNode(m_pNode);
        // Qt 5's only way to watch a scene's change notifications.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        m_renderer.setRootNode(&m_root);
        QT_WARNING_POP
    }
    // The renderer choice belongs to the whole process, so a test that changes it must not pass
    // its choice on to the next one.
    ~ScenegraphConversion() override { marok::config::setActiveRenderer(m_rendererBefore); }

    // True means that another frame is wanted, either for a sprite that is still loading or for a
    // highlight that pulses.
    bool convert(const std::unique_ptr<IScenegraphDrawCommand>& pTree)
    {
        return m_pNode->updateFromDrawCommands(pTree);
    }
    QSGNode* top() const { return m_pNode->firstChild(); }

    // Taken while the fixture is built, before any test body can change the choice.
    const marok::config::EQtRenderer m_rendererBefore = marok::config::activeRenderer();
    std::shared_ptr<TFakeTextureCreator> m_pCreator = std::make_shared<TFakeTextureCreator>();
    std::shared_ptr<TFakeResolver> m_pResolver = std::make_shared<TFakeResolver>();
    // Uses the creator and the resolver above, so it has to be declared after them.
    marok::renderer::TSpriteTextureProvider m_provider{m_pCreator, m_pResolver, false};
    // The root tells its renderer when it goes, so the renderer must outlive it.
    TRecordingRenderer m_renderer;
    QSGRootNode m_root;
    TQSGScenegraphDrawCommandsNode* m_pNode = new TQSGScenegraphDrawCommandsNode(&m_provider);
};

TEST_F(ScenegraphConversion, AGroupOfSpritesBecomesNodesAtTheirTexturesPlaces)
{
    // False, as both textures are ready at once and nothing is highlighted.
    EXPECT_FALSE(convert(group(sprite(1, QRect(10, 20, 32, 32)), sprite(2, QRect(40, 20, 32, 32)))));
    ASSERT_EQ(m_pNode->childCount(), 1);
    EXPECT_EQ(nodeKindOf(top()), NODE_KIND_GROUP);
    ASSERT_EQ(top()->childCount(), 2);
    auto* pFirst = static_cast<TQSGSpriteNode*>(top()->firstChild());
    EXPECT_EQ(nodeKindOf(pFirst), NODE_KIND_SPRITE);
    EXPECT_EQ(pFirst->rect(), QRectF(10, 20, 32, 32));
    EXPECT_EQ(pFirst->filtering(), QSGTexture::Nearest);
    EXPECT_EQ(m_pNode->texturesOfLastPassCount(), 2u);
}

TEST_F(ScenegraphConversion, AnEmptyTreeLeavesTheRootEmptyAndPoolsEveryNode)
{
    // One group with two sprites: these are the three nodes the pool counts below account for.
    convert(group(sprite(1, QRect(0, 0, 32, 32)), sprite(2, QRect(0, 0, 32, 32))));
    convert(nullptr);
    EXPECT_EQ(m_pNode->childCount(), 0);
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_GROUP), 1u);
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_SPRITE), 2u);
    // Taken back from the pools, not made anew.
    convert(group(sprite(1, QRect(0, 0, 32, 32))));
    // The one group is in use again, and of the two pooled sprites one was taken, which leaves 1.
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_GROUP), 0u);
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_SPRITE), 1u);
}

TEST_F(ScenegraphConversion, ATopCommandOfAnotherTypeReplacesTheRootsChild)
{
    convert(group(sprite(1, QRect(0, 0, 32, 32))));
    QMatrix4x4 scale;
    scale.scale(2.0f);
    auto pCamera = marok::renderer::makeCameraDrawCommand(scale);
    pCamera->addChild(sprite(1, QRect(0, 0, 32, 32)));
    convert(std::unique_ptr<IScenegraphDrawCommand>(std::move(pCamera)));
    ASSERT_EQ(m_pNode->childCount(), 1);
    ASSERT_EQ(nodeKindOf(top()), NODE_KIND_TRANSFORM);
    EXPECT_EQ(static_cast<QSGTransformNode*>(top())->matrix(), scale);
    EXPECT_EQ(top()->childCount(), 1);
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_GROUP), 1u);
    // The old group and its sprite reach the pools before the camera's children are converted.
    // Were the order the other way round, the new sprite would be made anew and one would be left
    // in the pool.
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_SPRITE), 0u) << "the new transform took the pooled sprite";
}

TEST_F(ScenegraphConversion, AGroupThatLosesChildrenKeepsTheFirstAndPoolsTheRest)
{
    convert(group(sprite(1, QRect(0, 0, 32, 32)), sprite(2, QRect(32, 0, 32, 32)), sprite(3, QRect(64, 0, 32, 32))));
    QSGNode* pFirst = top()->firstChild();
    // Sprite 4 comes first now, so it takes over the node that showed sprite 1: position and kind
    // decide, not which sprite it is.
    convert(group(sprite(4, QRect(5, 5, 32, 32))));
    ASSERT_EQ(top()->childCount(), 1);
    EXPECT_EQ(top()->firstChild(), pFirst);
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(pFirst)->rect(), QRectF(5, 5, 32, 32));
    // Three sprites before and one after, so two go to the pool.
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_SPRITE), 2u);
}

TEST_F(ScenegraphConversion, ASecondIdenticalPassChangesNothing)
{
    // Builds new command objects on each call, so the second pass can find nothing changed only by
    // comparing values, not addresses.
    const auto makeTree = [] {
        auto pOpacity = std::make_unique<TOpacityScenegraphDrawCommand>(0.5f);
        pOpacity->addChild(sprite(1, QRect(0, 0, 32, 32)));
        pOpacity->addChild(
            std::make_unique<TColoredRectangleScenegraphDrawCommand>(QColor(Qt::blue), QRectF(0.5, 0.25, 10, 10)));
        QMatrix4x4 matrix;
        matrix.translate(3, 4);
        auto pCamera = marok::renderer::makeCameraDrawCommand(matrix);
        pCamera->addChild(std::move(pOpacity));
        pCamera->addChild(sprite(2, QRect(7, 7, 32, 32)));
        return std::unique_ptr<IScenegraphDrawCommand>(std::move(pCamera));
    };
    convert(makeTree());
    // Shows that the renderer really hears of changes; without this the 0 below would also hold
    // for a renderer that was never attached.
    EXPECT_GT(m_renderer.changes, 0);
    m_renderer.changes = 0;
    EXPECT_FALSE(convert(makeTree()));
    EXPECT_EQ(m_renderer.changes, 0);
    // Two different sprites over two passes make two requests, not four.
    EXPECT_EQ(m_pResolver->requests, 2) << "the textures come from the cache";
}

TEST_F(ScenegraphConversion, ASpriteStillLoadingKeepsItsNodeAndAsksForAnotherFrame)
{
    // To the provider a sprite that the resolver does not have is one that is still loading.
    m_pResolver->sprites.erase(3);
    EXPECT_TRUE(convert(group(sprite(3, QRect(0, 0, 32, 32)))));
    // A place that has shown nothing yet gets no node, so nothing empty is left in the group.
    EXPECT_EQ(top()->childCount(), 0);

    convert(group(sprite(1, QRect(0, 0, 32, 32))));
    QSGNode* pShown = top()->firstChild();
    // The same request as before, but this time a node stands at its place: it stays, with its old
    // picture, instead of leaving a gap until the texture arrives.
    EXPECT_TRUE(convert(group(sprite(3, QRect(0, 0, 32, 32)))));
    EXPECT_EQ(top()->firstChild(), pShown) << "it keeps showing what it showed";

    m_pResolver->add(3, QSize(16, 16));
    EXPECT_FALSE(convert(group(sprite(3, QRect(0, 0, 32, 32)))));
    EXPECT_EQ(top()->firstChild(), pShown);
    // The target asks for 32 by 32 and the texture is 16 by 16: the node takes the texture's size.
    EXPECT_EQ(static_cast<TQSGSpriteNode*>(pShown)->rect(), QRectF(0, 0, 16, 16));
}

TEST_F(ScenegraphConversion, AHighlightedSpriteIsDrawnWithTheHighlightMaterialAndPulses)
{
    // Has to be set before converting, because the conversion picks the kind of node by it.
    marok::config::setActiveRenderer(marok::config::EQtRenderer::OpenGL);
    // A value shared by the whole process; the conversion reads it as the alpha of the highlight
    // colour. The test sets it so that the expected colour is known.
    marok::shared::highlightPulseOpacity.store(0.5f);
    EXPECT_TRUE(convert(group(sprite(1, QRect(0, 0, 32, 32), 2))));
    ASSERT_EQ(nodeKindOf(top()->firstChild()), NODE_KIND_HIGHLIGHTED_SPRITE);
    auto* pNode = static_cast<TQSGHighlightedSpriteNode*>(top()->firstChild());
    // Made through setAlphaF() as well, so that both sides round 0.5 to the same stored alpha and
    // can be compared exactly.
    QColor pulsingRed(255, 0, 0);
    pulsingRed.setAlphaF(0.5);
    EXPECT_EQ(pNode->getHighlightState().colour, pulsingRed);
    EXPECT_EQ(pNode->getHighlightState().rectangle, QRectF(0, 0, 32, 32));
    EXPECT_NE(pNode->getHighlightState().pTexture, nullptr);
    // Qt takes opaqueMaterial() for a node at full opacity. Without blending there, the
    // transparent parts of the sprite would be drawn solid.
    EXPECT_EQ(pNode->opaqueMaterial()->flags() & QSGMaterial::Blending, QSGMaterial::Blending);
    // Below full opacity Qt takes material() instead, so a node with a different one there would
    // lose its highlight while it fades.
    EXPECT_EQ(pNode->material(), pNode->opaqueMaterial()) << "also below an opacity of 1";
    ASSERT_NE(m_pResolver->lastRequest, nullptr);
    EXPECT_EQ(m_pResolver->lastRequest->getType(), 1) << "its own identifier";
    // Every pass with a highlight asks for the next frame.
    EXPECT_TRUE(convert(group(sprite(1, QRect(0, 0, 32, 32), 2))));
    // Back to plain: a plain sprite node takes its place.
    EXPECT_FALSE(convert(group(sprite(1, QRect(0, 0, 32, 32)))));
    // The two kinds are different node classes, so the highlighted node cannot be turned into a
    // plain one: it goes to its own pool and a plain node is put in its place.
    EXPECT_EQ(nodeKindOf(top()->firstChild()), NODE_KIND_SPRITE);
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_HIGHLIGHTED_SPRITE), 1u);
}

// The software renderer does not run custom materials, so here the colour is part of the texture:
// the sprite is requested under an identifier that wraps its own one.
TEST_F(ScenegraphConversion, UnderTheSoftwareRendererAHighlightIsARecolouredTexture)
{
    marok::config::setActiveRenderer(marok::config::EQtRenderer::Software);
    EXPECT_TRUE(convert(group(sprite(1, QRect(0, 0, 32, 32), 2))));
    ASSERT_NE(m_pResolver->lastRequest, nullptr);
    // An assertion rather than an expectation, since the cast below is valid only for this type.
    ASSERT_EQ(m_pResolver->lastRequest->getType(), marok::sprites::SPRITE_IDENTIFIER_TYPE_EFFECT_WRAPPER);
    const auto& wrapper = static_cast<const marok::sprites::TEffectWrapperSpritesheetIdentifier&>(
        *m_pResolver->lastRequest);
    EXPECT_EQ(wrapper.getColour(), QColor(255, 0, 0));
    EXPECT_EQ(wrapper.getEffectMode(), marok::sprites::TEffectWrapperSpritesheetIdentifier::EFFECT_MODE_TINT);
    EXPECT_EQ(static_cast<const TNumberIdentifier&>(wrapper.getWrapped()).number(), 1);
}

TEST_F(ScenegraphConversion, AnUnknownCommandKeepsTheFoundNodeAndMakesNone)
{
    convert(group(sprite(1, QRect(0, 0, 32, 32)), sprite(2, QRect(32, 0, 32, 32))));
    QSGNode* pFirst = top()->firstChild();
    // The unknown command still takes up the first position. Were it skipped without counting,
    // sprite 2 would be matched against the first node instead of its own.
    EXPECT_FALSE(convert(group(std::make_unique<TUnknownCommand>(), sprite(2, QRect(32, 0, 32, 32)))));
    ASSERT_EQ(top()->childCount(), 2);
    EXPECT_EQ(top()->firstChild(), pFirst);
    EXPECT_FALSE(convert(group(std::make_unique<TUnknownCommand>())));
    // The first node is kept for the unknown command; the second has no command any more and
    // leaves the group.
    EXPECT_EQ(top()->childCount(), 1);
    // At the top it keeps the group in place and empties it.
    EXPECT_FALSE(convert(std::make_unique<TUnknownCommand>()));
    // The unknown command brings no children, so the kept group loses its last one.
    ASSERT_EQ(m_pNode->childCount(), 1);
    EXPECT_EQ(top()->childCount(), 0);
}

TEST_F(ScenegraphConversion, TexturesOfTheLastPassLiveUntilTheNextPassEnds)
{
    // Without room in the atlas the textures are standalone ones, which the cache holds only
    // weakly; those show when the last owner lets go.
    m_pCreator->atlasHasRoom = false;
    convert(group(sprite(1, QRect(0, 0, 32, 32))));
    // Sends the sprite node to its pool and replaces the list of textures of the last pass with an
    // empty one. Those two were the owners of the texture.
    convert(nullptr);
    EXPECT_EQ(m_pNode->texturesOfLastPassCount(), 0u);
    // The entry is still in the cache although its texture is gone, so a lookup has to cope with
    // an entry that has expired.
    EXPECT_EQ(m_provider.getCache().getWeakCount(), 1u);
    // No node and no list holds the standalone texture any more: the next request makes it anew.
    const int created = m_pCreator->created;
    convert(group(sprite(1, QRect(0, 0, 32, 32))));
    EXPECT_EQ(m_pCreator->created, created + 1);
}

TEST_F(ScenegraphConversion, ASpriteTheCacheDroppedIsLookedUpAgain)
{
    convert(group(sprite(1, QRect(0, 0, 32, 32))));
    auto* pShown = static_cast<TQSGSpriteNode*>(top()->firstChild());
    // Keeping the old texture alive also makes the comparison of pointers below meaningful: a new
    // texture cannot be given the same address.
    const auto pBefore = pShown->getSpriteTexture();
    // Moved by one pixel, so the node has to be updated while its sprite stays the same.
    convert(group(sprite(1, QRect(1, 0, 32, 32))));
    EXPECT_EQ(m_pResolver->requests, 1) << "the node's own texture served the second pass";

    // The node still holds the old texture and its identifier still matches. The next pass must
    // nevertheless go back to the resolver, which raises the requests from 1 to 2.
    m_provider.handleGameAction(std::make_shared<marok::gameactions::TGameActionRemoveSpriteIdentifierFromCache>(
        std::make_unique<TNumberIdentifier>(1)));
    convert(group(sprite(1, QRect(2, 0, 32, 32))));
    EXPECT_EQ(m_pResolver->requests, 2);
    EXPECT_NE(pShown->getSpriteTexture(), pBefore);
    EXPECT_FALSE(pShown->getSpriteTexture()->isDoNotCache());
}

// A number of another class: equal in value to a TNumberIdentifier, and still another sprite.
class TOtherClassNumberIdentifier : public TNumberIdentifier
{
public:
    using TNumberIdentifier::TNumberIdentifier;
    // Must give back this class: a copy of the base class would no longer match the identifier it
    // was made from.
    std::unique_ptr<ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TOtherClassNumberIdentifier>(number());
    }
};

// Nodes and batch places compare the sprite of a pass with the one they showed as the cache
// compares its keys: same class, same type, equal values.
TEST(RememberedSpriteIdentifier, MatchesOnlyAnIdentifierOfTheSameClassAndValueAndCopiesOnlyOnChange)
{
    TRememberedSpriteIdentifier remembered;
    EXPECT_FALSE(remembered.matches(TNumberIdentifier(1))) << "nothing remembered yet";
    // The counter is static and runs on through all tests, so only the difference from here
    // counts.
    const int clonesBefore = TNumberIdentifier::clones;
    remembered.remember(TNumberIdentifier(1));
    remembered.remember(TNumberIdentifier(1));
    // The second call finds an equal identifier and copies nothing, so two calls make one copy.
    EXPECT_EQ(TNumberIdentifier::clones, clonesBefore + 1);

    const struct
    {
        const char* name;
        std::unique_ptr<marok::sprites::ISpriteIdentifier> pIdentifier;
        bool matches;
    } cases[] = {
        {"same class and value", std::make_unique<TNumberIdentifier>(1), true},
        {"another value", std::make_unique<TNumberIdentifier>(2), false},
        {"another class, equal value", std::make_unique<TOtherClassNumberIdentifier>(1), false},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(remembered.matches(*entry.pIdentifier), entry.matches) << entry.name;

    // The values are equal and only the class differs; this must count as a change, or the old
    // identifier would stay and the next two checks would fail.
    remembered.remember(TOtherClassNumberIdentifier(1));
    EXPECT_TRUE(remembered.matches(TOtherClassNumberIdentifier(1)));
    EXPECT_FALSE(remembered.matches(TNumberIdentifier(1)));
    remembered.reset();
    EXPECT_FALSE(remembered.matches(TOtherClassNumberIdentifier(1)));
}

// A shared identifier is kept itself, never copied: the next pass's same object matches as it is,
// an equal one made anew takes its place, and whatever is let go is held no longer.
TEST(RememberedSpriteIdentifier, KeepsASharedIdentifierItselfAndTakesAnEqualOneInItsPlace)
{
    TRememberedSpriteIdentifier remembered;
    const int clonesBefore = TNumberIdentifier::clones;
    // Held by this variable alone, so its use count starts at 1 and tells below whether the
    // remembered identifier shares it.
    const auto pFirst = std::make_shared<const TNumberIdentifier>(1);
    remembered.remember(pFirst);
    EXPECT_EQ(TNumberIdentifier::clones, clonesBefore) << "kept, not copied";
    // One for the variable here and one for the remembered identifier.
    EXPECT_EQ(pFirst.use_count(), 2);
    EXPECT_TRUE(remembered.matches(*pFirst));
    EXPECT_TRUE(remembered.matches(TNumberIdentifier(1))) << "an equal value";
    EXPECT_FALSE(remembered.matches(TOtherClassNumberIdentifier(1)));

    const auto pEqual = std::make_shared<const TNumberIdentifier>(1);
    // Equal in value, so nothing has to be drawn differently, and still the newer object is taken
    // over: it is the one that later passes are likely to bring again.
    remembered.remember(pEqual);
    EXPECT_EQ(pFirst.use_count(), 1) << "the equal one took its place";
    EXPECT_EQ(pEqual.use_count(), 2);
    const auto pOther = std::make_shared<const TNumberIdentifier>(2);
    remembered.remember(pOther);
    EXPECT_EQ(pEqual.use_count(), 1);
    EXPECT_FALSE(remembered.matches(*pEqual));
    EXPECT_TRUE(remembered.matches(*pOther));

    // Passed by reference and not as a shared pointer: the temporary is gone after this line, so a
    // copy has to be kept.
    remembered.remember(TNumberIdentifier(3));
    EXPECT_EQ(pOther.use_count(), 1) << "a copied identifier lets the shared one go";
    // The single copy of the whole test; the three shared identifiers before it made none.
    EXPECT_EQ(TNumberIdentifier::clones, clonesBefore + 1);
    EXPECT_TRUE(remembered.matches(TNumberIdentifier(3)));
    remembered.reset();
    EXPECT_FALSE(remembered.matches(TNumberIdentifier(3)));
}

// Position and texture coordinates of every vertex, as an OpenGL renderer reads them.
std::vector<float> texturedVertices(const QSGGeometry& geometry)
{
    // The geometry must have Qt's textured-point layout. Each vertex adds x, y, tx and ty in this
    // order, so the four corners of a sprite give 16 values.
    const QSGGeometry::TexturedPoint2D* pVertices = geometry.vertexDataAsTexturedPoint2D();
    std::vector<float> values;
    for (int index = 0; index < geometry.vertexCount(); ++index)
        values.insert(values.end(), {pVertices[index].x, pVertices[index].y, pVertices[index].tx, pVertices[index].ty});
    return values;
}

// The whole texture laid on `rect`.
std::vector<float> texturedRectVertices(const QRectF& rect, QSGTexture& texture)
{
    // Qt's own function fills this rectangle, so the expected values do not come from the code
    // under test. The sub-rectangle limits the coordinates to the texture's own part when it lies
    // in an atlas.
    QSGGeometry geometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
    QSGGeometry::updateTexturedRectGeometry(&geometry, rect, texture.normalizedTextureSubRect());
    return texturedVertices(geometry);
}

// The parameter is passed to setKeepsQtRect(): true for a renderer that reads Qt's rect(), false
// for one that reads only the geometry.
class ScenegraphConversionQtRect
    : public ScenegraphConversion
    , public ::testing::WithParamInterface<bool>
{
};

// Moves, new textures at the same place and at a new one: the geometry always follows, and Qt's
// own rect() wherever a renderer may read it.
TEST_P(ScenegraphConversionQtRect, TheGeometryFollowsEveryMoveAndTexture)
{
    const bool keepsQtRect = GetParam();
    m_pNode->setKeepsQtRect(keepsQtRect);
    // Replaces the 32 by 32 sprite of the fixture, so that changing to sprite 2 changes the size
    // without a move.
    m_pResolver->add(2, QSize(16, 8));
    const struct
    {
        int number;
        QRect target;
        // The target's corner with the texture's size: sprite 2 at (3, 4) with a target of 32 by
        // 32 is drawn as (3, 4, 16, 8). The last step changes neither place nor size, only the
        // texture.
        QRectF drawn;
    } steps[] = {{1, QRect(0, 0, 32, 32), QRectF(0, 0, 32, 32)},
                 {1, QRect(3, 4, 32, 32), QRectF(3, 4, 32, 32)},
                 {2, QRect(3, 4, 32, 32), QRectF(3, 4, 16, 8)},
                 {1, QRect(-6, 2, 32, 32), QRectF(-6, 2, 32, 32)},
                 {3, QRect(-6, 2, 32, 32), QRectF(-6, 2, 32, 32)}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.number);
        SCOPED_TRACE(step.target.x());
        convert(group(sprite(step.number, step.target)));
        auto* pNode = static_cast<TQSGSpriteNode*>(top()->firstChild());
        // This is the sprite node's own rect(), which has to be right with either setting.
        EXPECT_EQ(pNode->rect(), step.drawn);
        EXPECT_EQ(texturedVertices(*pNode->geometry()), texturedRectVertices(step.drawn, *pNode->texture()));
        if (keepsQtRect) {
            // The cast picks Qt's rect() from the base class. It is compared only when it is kept,
            // since nothing promises its value otherwise.
            EXPECT_EQ(static_cast<QSGSimpleTextureNode*>(pNode)->rect(), step.drawn);
        }
    }
}

// Under a renderer that draws from the geometry alone, consecutive plain sprites share one node.
class ScenegraphConversionBatches : public ScenegraphConversion
{
protected:
    // Set before the first pass, so every tree in these tests is converted with batching allowed.
    ScenegraphConversionBatches() { m_pNode->setKeepsQtRect(false); }

    // Null when the child is of another kind, so a test can check for a batch and get hold of it
    // in one step.
    TQSGSpriteBatchNode* batchAt(int index) const
    {
        QSGNode* pChild = top()->childAtIndex(index);
        return nodeKindOf(pChild) == NODE_KIND_SPRITE_BATCH ? static_cast<TQSGSpriteBatchNode*>(pChild) : nullptr;
    }
    // The four vertices of the batch's sprite at `place`.
    static std::vector<float> placeVertices(const TQSGSpriteBatchNode& batch, int place)
    {
        // Four vertices of four values make 16 for each place: place 1 is the values 16 to 31. The
        // place may lie past spriteCount() as long as the geometry still has its vertices.
        const std::vector<float> all = texturedVertices(*batch.geometry());
        return std::vector<float>(all.begin() + 16 * place, all.begin() + 16 * (place + 1));
    }
};

// A run of plain sprites is one batch; a highlighted sprite and a lone sprite keep nodes of their
// own, and the vertices of every place follow its sprite from pass to pass.
TEST_F(ScenegraphConversionBatches, APlainRunIsOneBatchThatFollowsItsSprites)
{
    // Under OpenGL the highlight needs a node of its own, which is what ends the run of plain
    // sprites here.
    marok::config::setActiveRenderer(marok::config::EQtRenderer::OpenGL);
    m_pResolver->add(2, QSize(16, 8));
    const auto tree = [](int shift) {
        // Five sprites become three nodes: a batch for the first three, then the highlighted one,
        // then the last one alone.
        return group(sprite(1, QRect(shift, 0, 32, 32)), sprite(2, QRect(40 + shift, 0, 32, 32)),
                     sprite(1, QRect(80 + shift, 0, 32, 32)), sprite(3, QRect(0, 40, 32, 32), 2),
                     sprite(4, QRect(shift, 80, 32, 32)));
    };
    // The passes after the first reuse the batch with every plain sprite moved, to the right and
    // then to the left past 0.
    for (const int shift : {0, 5, -3}) {
        SCOPED_TRACE(shift);
        EXPECT_TRUE(convert(tree(shift))) << "the highlight pulses";
        ASSERT_EQ(top()->childCount(), 3);
        const TQSGSpriteBatchNode* pBatch = batchAt(0);
        ASSERT_NE(pBatch, nullptr);
        ASSERT_EQ(pBatch->spriteCount(), 3);
        const QRectF drawn[] = {QRectF(shift, 0, 32, 32), QRectF(40 + shift, 0, 16, 8), QRectF(80 + shift, 0, 32, 32)};
        for (int place = 0; place < 3; ++place) {
            EXPECT_EQ(QRectF(pBatch->drawnRect(place)), drawn[place]) << place;
            EXPECT_EQ(placeVertices(*pBatch, place), texturedRectVertices(drawn[place], *pBatch->boundTexture()))
                << place;
        }
        EXPECT_EQ(nodeKindOf(top()->childAtIndex(1)), NODE_KIND_HIGHLIGHTED_SPRITE);
        EXPECT_EQ(nodeKindOf(top()->childAtIndex(2)), NODE_KIND_SPRITE);
    }
    // Four different sprites in all: sprite 1 stands twice in each tree, and three passes are
    // made, without adding a request.
    EXPECT_EQ(m_pResolver->requests, 4) << "later passes find every texture in the batch";
    EXPECT_EQ(m_pNode->texturesOfLastPassCount(), 4u) << "each texture listed once";
}

TEST_F(ScenegraphConversionBatches, AShorterRunEmptiesItsLastPlacesAndAPooledBatchHoldsNoTexture)
{
    convert(group(sprite(1, QRect(0, 0, 32, 32)), sprite(2, QRect(40, 0, 32, 32)), sprite(3, QRect(80, 0, 32, 32))));
    TQSGSpriteBatchNode* pBatch = batchAt(0);
    ASSERT_NE(pBatch, nullptr);
    // Only a weak pointer is kept, and the shared one returned here ends with this statement, so
    // the test itself adds nothing to the use count below.
    const std::weak_ptr<marok::renderer::TSpriteTexture> pThird = m_provider.getOrCreateTexture(TNumberIdentifier(3));

    convert(group(sprite(1, QRect(0, 0, 32, 32)), sprite(2, QRect(40, 0, 32, 32))));
    ASSERT_EQ(batchAt(0), pBatch);
    EXPECT_EQ(pBatch->spriteCount(), 2);
    // The geometry keeps room for the third sprite after the run has shrunk. Its four corners all
    // become 0, which makes triangles without an area.
    EXPECT_EQ(placeVertices(*pBatch, 2), std::vector<float>(16, 0.0f)) << "the third place draws nothing";
    // The batch and the list of the last pass must both have let go of it; a place that was
    // emptied only in the geometry would still count as an owner.
    EXPECT_EQ(pThird.use_count(), 1) << "only the cache holds the third texture";

    convert(nullptr);
    EXPECT_EQ(m_pNode->pooledNodeCount(NODE_KIND_SPRITE_BATCH), 1u);
    // The pointer is still good, because the pool keeps the node. The texture is let go so that an
    // unused node does not keep it alive.
    EXPECT_EQ(pBatch->boundTexture(), nullptr);
    EXPECT_TRUE(pBatch->isSubtreeBlocked());
}

// Sprites of different Qt textures (here outside the atlas) never share a batch; a sprite still
// loading leaves its place empty and asks for another frame.
TEST_F(ScenegraphConversionBatches, ARunEndsAtAnotherTextureAndKeepsAPlaceForASpriteStillLoading)
{
    // Every sprite now has a Qt texture of its own, while a batch can bind only one.
    m_pCreator->atlasHasRoom = false;
    convert(group(sprite(1, QRect(0, 0, 32, 32)), sprite(2, QRect(40, 0, 32, 32)), sprite(1, QRect(80, 0, 32, 32))));
    ASSERT_EQ(top()->childCount(), 3);
    ASSERT_NE(batchAt(0), nullptr);
    // The first sprite has a plain one after it and gets a batch, which then ends at the other
    // texture with one sprite in it. The last has none after it and gets an ordinary sprite node.
    EXPECT_EQ(batchAt(0)->spriteCount(), 1);
    EXPECT_EQ(nodeKindOf(top()->childAtIndex(2)), NODE_KIND_SPRITE) << "the last sprite stands alone";

    m_pCreator->atlasHasRoom = true;
    m_pResolver->sprites.erase(3);
    // True on account of sprite 3 alone, as sprite 4 is ready.
    EXPECT_TRUE(convert(group(sprite(3, QRect(0, 0, 32, 32)), sprite(4, QRect(40, 0, 32, 32)))));
    const TQSGSpriteBatchNode* pBatch = batchAt(0);
    ASSERT_NE(pBatch, nullptr);
    EXPECT_EQ(pBatch->spriteCount(), 2);
    // The empty place counts in spriteCount(), so sprite 4 is at place 1 already and need not move
    // when sprite 3 arrives.
    EXPECT_TRUE(pBatch->drawnRect(0).isEmpty());
    EXPECT_EQ(placeVertices(*pBatch, 0), std::vector<float>(16, 0.0f));
    EXPECT_EQ(pBatch->drawnRect(1), QRect(40, 0, 32, 32));
}

INSTANTIATE_TEST_SUITE_P(Renderers, ScenegraphConversionQtRect, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // Test names may hold only letters, digits and underscores, and the
                             // two must differ.
                             return std::string(info.param ? "KeepingQtsRect" : "GeometryOnly");
                         });

}  // namespace
