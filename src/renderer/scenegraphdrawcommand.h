#pragma once

#include "sprites/spriteidentifier.h"

#include <QColor>
#include <QMatrix4x4>
#include <QRect>
#include <QRectF>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::renderer {

class TAppearanceInstanceSpriteDrawCommandInfoCompact;

// The type ids of the draw commands; both sprite commands share one.
enum EScenegraphDrawCommandType : int {
    DRAW_COMMAND_TYPE_BASE = 0,
    DRAW_COMMAND_TYPE_WITH_CHILDS = 1,
    DRAW_COMMAND_TYPE_CAMERA = 2,
    DRAW_COMMAND_TYPE_OPACITY = 3,
    DRAW_COMMAND_TYPE_SPRITE = 4,
    DRAW_COMMAND_TYPE_COLORED_RECTANGLE = 5,
};

// The process-wide source of command ids. A plain unsigned counter: trees are built on one
// thread at a time, and at thousands of commands a frame a signed counter would overflow
// (undefined) within hours, while an unsigned one wraps and repeats an id only after 2^32
// constructions.
extern quint32 nextDrawCommandId;
// The counter's current value as the bit pattern of an int; advances the counter.
int takeNextDrawCommandId();

// One node of a tree that describes a picture independently of any graphics API. Leaf
// commands are identified by their id alone, so that the scene-graph layer can tell an
// unchanged command (a clone of last frame's) from a newly built one without comparing
// pictures.
class IScenegraphDrawCommand
{
public:
    virtual ~IScenegraphDrawCommand() = default;
    virtual int getType() const = 0;
    virtual bool isEqual(const IScenegraphDrawCommand& other) const = 0;
    virtual int getId() const = 0;
    virtual bool hasChildren() const = 0;
    // Keeps the id: only a clone is ever equal to a leaf command.
    virtual std::unique_ptr<IScenegraphDrawCommand> clone() const = 0;
    // Non-zero asks the scene-graph layer for another frame after this one.
    virtual quint8 needsRepaint() const = 0;
};

class TScenegraphDrawCommandBase : public IScenegraphDrawCommand
{
public:
    TScenegraphDrawCommandBase& operator=(const TScenegraphDrawCommandBase&) = delete;

    int getType() const override { return DRAW_COMMAND_TYPE_BASE; }
    // Leaf equality: same type and same id, whatever else differs.
    bool isEqual(const IScenegraphDrawCommand& other) const override;
    int getId() const override { return m_id; }
    bool hasChildren() const override { return false; }
    // Final: read for every sprite of a frame, without a call where the class is known.
    quint8 needsRepaint() const final { return m_needsRepaint; }
    void setNeedsRepaint(quint8 needsRepaint) { m_needsRepaint = needsRepaint; }
    // A command rewritten in place is a new command to whoever compares ids: it takes the next
    // id, so that it is never equal to a clone of what it drew before.
    void takeNewId() { m_id = takeNextDrawCommandId(); }

protected:
    // Takes the next id.
    TScenegraphDrawCommandBase();
    // Keeps the id and the repaint flag (cloning).
    TScenegraphDrawCommandBase(const TScenegraphDrawCommandBase& other) = default;

private:
    qint32 m_id;
    quint8 m_needsRepaint = 0;
};

// A container: its children are drawn in order, later ones above earlier ones.
class TScenegraphDrawCommandWithChilds : public TScenegraphDrawCommandBase
{
public:
    using TChildren = std::vector<std::unique_ptr<IScenegraphDrawCommand>>;

    TScenegraphDrawCommandWithChilds() = default;

    int getType() const override { return DRAW_COMMAND_TYPE_WITH_CHILDS; }
    // Containers are equal when their children are, position by position; their own ids and
    // values are not compared.
    bool isEqual(const IScenegraphDrawCommand& other) const override;
    bool hasChildren() const override { return true; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    virtual TChildren& getChildren() { return m_children; }
    const TChildren& getChildren() const { return m_children; }
    // Takes ownership; an empty pointer is not added, so every child can be dereferenced.
    virtual void addChild(std::unique_ptr<IScenegraphDrawCommand> pChild);

protected:
    // Copies the base and clones every child in order.
    TScenegraphDrawCommandWithChilds(const TScenegraphDrawCommandWithChilds& other);

private:
    TChildren m_children;
};

// Applies a transformation to all its children.
class TCameraScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds
{
public:
    explicit TCameraScenegraphDrawCommand(const QMatrix4x4& transform = QMatrix4x4())
        : m_transform(transform)
    {
    }

    int getType() const override { return DRAW_COMMAND_TYPE_CAMERA; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const QMatrix4x4& getTransform() const { return m_transform; }
    void setTransform(const QMatrix4x4& transform) { m_transform = transform; }

private:
    TCameraScenegraphDrawCommand(const TCameraScenegraphDrawCommand& other) = default;

    QMatrix4x4 m_transform;
};

// Applies an opacity (0..1) to all its children.
class TOpacityScenegraphDrawCommand : public TScenegraphDrawCommandWithChilds
{
public:
    explicit TOpacityScenegraphDrawCommand(float opacity = 1.0f)
        : m_opacity(opacity)
    {
    }

    int getType() const override { return DRAW_COMMAND_TYPE_OPACITY; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    float getOpacity() const { return m_opacity; }
    void setOpacity(float opacity) { m_opacity = opacity; }

private:
    TOpacityScenegraphDrawCommand(const TOpacityScenegraphDrawCommand& other) = default;

    float m_opacity;
};

// Draws one sprite into a rectangle of its parent's coordinate space.
class TSpriteScenegraphDrawCommand : public TScenegraphDrawCommandBase
{
public:
    // Identifiers are immutable values: a command shares its identifier with whoever made it
    // (a frame's records above all) and with its clones; a unique pointer converts.
    using TSpriteIdentifierPointer = std::shared_ptr<const sprites::ISpriteIdentifier>;

    TSpriteScenegraphDrawCommand() = default;
    TSpriteScenegraphDrawCommand(TSpriteIdentifierPointer pSpriteIdentifier, const QRect& targetRect);

    int getType() const override { return DRAW_COMMAND_TYPE_SPRITE; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    // Empty only for a command whose sprite was taken over by another.
    const sprites::ISpriteIdentifier* getSpriteIdentifier() const { return m_pSpriteIdentifier.get(); }
    const TSpriteIdentifierPointer& getSharedSpriteIdentifier() const { return m_pSpriteIdentifier; }
    void setSpriteIdentifier(TSpriteIdentifierPointer pSpriteIdentifier)
    {
        m_pSpriteIdentifier = std::move(pSpriteIdentifier);
    }
    const QRect& getTargetRect() const { return m_targetRect; }
    void setTargetRect(const QRect& targetRect) { m_targetRect = targetRect; }
    // 0 plain; 1, 2 and 3 select a highlighted drawing.
    qint32 getHighlightMode() const { return m_highlightMode; }
    void setHighlightMode(qint32 highlightMode) { m_highlightMode = highlightMode; }
    // Non-zero asks for linear texture filtering, zero for nearest-neighbour.
    quint8 getSmoothFiltering() const { return m_smoothFiltering; }
    void setSmoothFiltering(quint8 smoothFiltering) { m_smoothFiltering = smoothFiltering; }
    double getOpacity() const { return m_opacity; }
    void setOpacity(double opacity) { m_opacity = opacity; }

protected:
    // Shares the sprite identifier.
    TSpriteScenegraphDrawCommand(const TSpriteScenegraphDrawCommand& other) = default;
    // A new command (new id) that takes over the other's sprite and rectangle; every drawing
    // option starts at its default.
    struct TTakeOver
    {
    };
    TSpriteScenegraphDrawCommand(TTakeOver, TSpriteScenegraphDrawCommand&& other);

private:
    TSpriteIdentifierPointer m_pSpriteIdentifier;
    QRect m_targetRect;
    qint32 m_highlightMode = 0;
    quint8 m_smoothFiltering = 0;
    double m_opacity = 1.0;
};

// A sprite of an appearance instance, on the world map or in an appearance preview.
class TAppearanceInstanceSpriteScenegraphDrawCommand : public TSpriteScenegraphDrawCommand
{
public:
    using TSpriteScenegraphDrawCommand::TSpriteScenegraphDrawCommand;
    TAppearanceInstanceSpriteScenegraphDrawCommand() = default;
    // New id; the record's sprite shared, drawn at the record's pixel position in the size of
    // its bounding rectangle; every drawing option at its default.
    explicit TAppearanceInstanceSpriteScenegraphDrawCommand(
        const TAppearanceInstanceSpriteDrawCommandInfoCompact& info);
    // Not a plain move: the new command gets a new id and takes over only the sprite and the
    // rectangle (the drawing options start at their defaults); the other is left without a
    // sprite.
    TAppearanceInstanceSpriteScenegraphDrawCommand(TAppearanceInstanceSpriteScenegraphDrawCommand&& other);

    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

private:
    TAppearanceInstanceSpriteScenegraphDrawCommand(const TAppearanceInstanceSpriteScenegraphDrawCommand& other) =
        default;
};

// A filled rectangle.
class TColoredRectangleScenegraphDrawCommand : public TScenegraphDrawCommandBase
{
public:
    TColoredRectangleScenegraphDrawCommand() = default;
    TColoredRectangleScenegraphDrawCommand(const QColor& color, const QRectF& rect)
        : m_color(color)
        , m_rect(rect)
    {
    }

    int getType() const override { return DRAW_COMMAND_TYPE_COLORED_RECTANGLE; }
    std::unique_ptr<IScenegraphDrawCommand> clone() const override;

    const QColor& getColor() const { return m_color; }
    void setColor(const QColor& color) { m_color = color; }
    const QRectF& getRect() const { return m_rect; }
    void setRect(const QRectF& rect) { m_rect = rect; }

private:
    TColoredRectangleScenegraphDrawCommand(const TColoredRectangleScenegraphDrawCommand& other) = default;

    QColor m_color;
    QRectF m_rect;
};

// A new empty container with the next id.
std::unique_ptr<TScenegraphDrawCommandWithChilds> makeDrawCommandWithChilds();
// A new empty camera container with the next id.
std::unique_ptr<TCameraScenegraphDrawCommand> makeCameraDrawCommand(const QMatrix4x4& transform);

}  // namespace marok::renderer
