#pragma once

#include <QSGOpacityNode>
#include <QSGSimpleRectNode>
#include <QSGTransformNode>

namespace marok::qmlcomponents {

// The kinds of scene-graph nodes that draw-command conversion makes; 0 is no node, or a node of
// any other class.
enum EQSGDrawCommandNodeKind : int {
    NODE_KIND_NONE = 0,
    NODE_KIND_GROUP = 1,
    NODE_KIND_TRANSFORM = 2,
    NODE_KIND_OPACITY = 3,
    NODE_KIND_SPRITE = 4,
    NODE_KIND_HIGHLIGHTED_SPRITE = 5,
    NODE_KIND_COLORED_RECTANGLE = 6,
    NODE_KIND_SPRITE_BATCH = 7,
};

// The second base of every node the conversion makes.
class IQSGScenegraphDrawCommandNode
{
public:
    virtual ~IQSGScenegraphDrawCommandNode() = default;
    virtual int getNodeType() const = 0;
    // The node goes back into its pool: it lets go of what it showed.
    virtual void resetForReuse() = 0;
};

// The kind of a node: by its class, NODE_KIND_NONE for a null node or a foreign one.
int nodeKindOf(QSGNode* pNode);

// A container of a group command; its matrix stays the identity.
class TQSGNodeWithChildren final
    : public QSGTransformNode
    , public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return NODE_KIND_GROUP; }
    void resetForReuse() override { }
};

// The transformation of a camera command.
class TQSGTransformNode final
    : public QSGTransformNode
    , public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return NODE_KIND_TRANSFORM; }
    void resetForReuse() override { }
};

class TQSGOpacityNode final
    : public QSGOpacityNode
    , public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return NODE_KIND_OPACITY; }
    void resetForReuse() override { }
};

class TQSGColoredRectangleNode final
    : public QSGSimpleRectNode
    , public IQSGScenegraphDrawCommandNode
{
public:
    int getNodeType() const override { return NODE_KIND_COLORED_RECTANGLE; }
    void resetForReuse() override { }
};

}  // namespace marok::qmlcomponents
