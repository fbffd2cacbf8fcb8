/*
 * Gives draw commands their identity, equality and copies. Constructors that build a new command
 * take an id from one shared counter, while the copy constructors behind clone keep it, so a
 * cloned tree compares equal to its source. Comparison walks down through containers and ends at
 * the leaves, where type and id decide.
 */
#include "renderer/scenegraphdrawcommand.h"

#include "renderer/appearanceinstancespritedrawcommandinfo.h"

namespace marok::renderer {

quint32 nextDrawCommandId = 0;

int takeNextDrawCommandId()
{
    // Returns the value before the increment, so the first id is 0. After 2147483647 the ids go on
    // at -2147483648, so a negative id is valid and a larger id need not be newer.
    return static_cast<int>(nextDrawCommandId++);
}

TScenegraphDrawCommandBase::TScenegraphDrawCommandBase()
    : m_id(takeNextDrawCommandId())
{
}

bool TScenegraphDrawCommandBase::isEqual(const IScenegraphDrawCommand& other) const
{
    return getType() == other.getType() && getId() == other.getId();
}

// The base must be named here: without it the default base constructor would run and the clone
// would take a new id.
TScenegraphDrawCommandWithChilds::TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& other)
    : TScenegraphDrawCommandBase(other)
{
    m_children.reserve(other.m_children.size());
    // Virtual clone calls keep each child's own class. There is no null test, because addChild
    // drops empty pointers; code that fills the list through getChildren() must keep to that as
    // well.
    for (const auto& pChild : other.m_children)
        m_children.push_back(pChild->clone());
}

bool TScenegraphDrawCommandWithChilds::isEqual(const IScenegraphDrawCommand& other) const
{
    if (getType() != other.getType())
        return false;
    // Every container type derives from this class, so equal types make the cast safe.
    const auto& otherChildren = static_cast<const TScenegraphDrawCommandWithChilds&>(other).m_children;
    // Equal sizes are what lets one index serve both lists below.
    if (m_children.size() != otherChildren.size())
        return false;
    // One rebuilt leaf makes each container above it unequal, and so does a swap of two different
    // leaves.
    for (std::size_t index = 0; index < m_children.size(); ++index) {
        if (!m_children[index]->isEqual(*otherChildren[index]))
            return false;
    }
    return true;
}

std::unique_ptr<IScenegraphDrawCommand> TScenegraphDrawCommandWithChilds::clone() const
{
    // Plain new, because std::make_unique cannot reach the protected copy constructor.
    return std::unique_ptr<IScenegraphDrawCommand>(new TScenegraphDrawCommandWithChilds(*this));
}

void TScenegraphDrawCommandWithChilds::addChild(std::unique_ptr<IScenegraphDrawCommand> pChild)
{
    if (pChild)
        m_children.push_back(std::move(pChild));
}

std::unique_ptr<IScenegraphDrawCommand> TCameraScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TCameraScenegraphDrawCommand(*this));
}

std::unique_ptr<IScenegraphDrawCommand> TOpacityScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TOpacityScenegraphDrawCommand(*this));
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(TSpriteIdentifierPointer pSpriteIdentifier,
                                                           const QRect& targetRect)
    : m_pSpriteIdentifier(std::move(pSpriteIdentifier))
    , m_targetRect(targetRect)
{
}

TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand(TTakeOver, TSpriteScenegraphDrawCommand&& other)
    : m_pSpriteIdentifier(std::move(other.m_pSpriteIdentifier))
    , m_targetRect(other.m_targetRect)
{
}

std::unique_ptr<IScenegraphDrawCommand> TSpriteScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TSpriteScenegraphDrawCommand(*this));
}

// The record must hold a sprite, as its size is read here. Only the size of the bounding rectangle
// counts, not its origin: position (10, 20) and size 32 x 48 give a target at (10, 20) of 32 x 48.
TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    const TAppearanceInstanceSpriteDrawCommandInfoCompact& info)
    : TSpriteScenegraphDrawCommand(
        info.m_pSpriteInfo, QRect(QPoint(info.m_pixelX, info.m_pixelY), info.m_pSpriteInfo->getBoundingRect().size()))
{
}

// The tag picks the take-over constructor. Without it the base's copy constructor would match, and
// the id and drawing options would be carried over.
TAppearanceInstanceSpriteScenegraphDrawCommand::TAppearanceInstanceSpriteScenegraphDrawCommand(
    TAppearanceInstanceSpriteScenegraphDrawCommand&& other)
    : TSpriteScenegraphDrawCommand(TTakeOver(), std::move(other))
{
}

std::unique_ptr<IScenegraphDrawCommand> TAppearanceInstanceSpriteScenegraphDrawCommand::clone() const
{
    // An inherited clone would return the plain sprite class, and getType() would not show the
    // difference, as both classes share one type id.
    return std::unique_ptr<IScenegraphDrawCommand>(new TAppearanceInstanceSpriteScenegraphDrawCommand(*this));
}

std::unique_ptr<IScenegraphDrawCommand> TColoredRectangleScenegraphDrawCommand::clone() const
{
    return std::unique_ptr<IScenegraphDrawCommand>(new TColoredRectangleScenegraphDrawCommand(*this));
}

std::unique_ptr<TScenegraphDrawCommandWithChilds> makeDrawCommandWithChilds()
{
    return std::make_unique<TScenegraphDrawCommandWithChilds>();
}

std::unique_ptr<TCameraScenegraphDrawCommand> makeCameraDrawCommand(const QMatrix4x4& transform)
{
    // The id is taken at construction, so ids follow the order in which commands are made, not
    // their place in the tree.
    return std::make_unique<TCameraScenegraphDrawCommand>(transform);
}

}  // namespace marok::renderer
