/*
 * Computes for each world-map sprite its pixel position and a 50-bit painter's key, then sorts a
 * frame's records by that key. A full draw command info is made first, the compact record takes
 * key, pixels and floor from it, and the sort functions drop hidden records and order the rest.
 * The usual sort packs key and input index into one 64-bit number; frames that do not fit take the
 * slower path with pairs. The key layout and the packing constants depend on each other and must
 * change together.
 */
#include "renderer/appearanceinstancespritedrawcommandinfo.h"

#include "appearances/appearancetype.h"

#include <algorithm>
#include <utility>

namespace marok::renderer {

namespace {

constexpr qint32 FIELD_SIZE = 32;
// Offsets that keep the columns and rows of a frame positive before they are cut to 12 bits.
constexpr qint32 SORT_KEY_COLUMN_OFFSET = 896;
constexpr qint32 SORT_KEY_ROW_OFFSET = 1792;
constexpr quint64 SORT_KEY_POSITION_MASK = 0xFFF;
constexpr int PACKED_INDEX_BITS = 14;
constexpr quint64 PACKED_INDEX_MASK = (quint64(1) << PACKED_INDEX_BITS) - 1;
// The first key that would lose high bits when shifted up by the index bits: 64 - 14 leaves 50
// bits for the key.
constexpr quint64 PACKED_KEY_LIMIT = quint64(1) << (64 - PACKED_INDEX_BITS);
constexpr qint32 LAYER_CLASS_GROUND = 1;
constexpr qint32 LAYER_CLASS_OBJECT = 2;
constexpr qint32 LAYER_CLASS_TOP_EFFECT = 4;

// A ground sprite that reaches further than one field right of or below its bounding
// rectangle's corner overlaps the objects of the fields there, so it is painted with them.
bool reachesPastItsField(const appearances::IAppearanceInstanceSpriteInfo& spriteInfo)
{
    // The bounding rectangle's corner counts, not the frame alone: a frame 64 wide reaches past
    // its field with left 0 (64 > 32), but not with left 32 (32 is not greater than 32).
    const QSize frameSize = spriteInfo.getSize();
    const QRect boundingRect = spriteInfo.getBoundingRect();
    return frameSize.width() - boundingRect.left() > FIELD_SIZE || frameSize.height() - boundingRect.top() > FIELD_SIZE;
}

}  // namespace

TAppearanceInstanceSpriteDrawCommandInfo::TAppearanceInstanceSpriteDrawCommandInfo(
    TAppearanceInstanceSpriteInfoPointer pSpriteInfo, const worldmap::TWorldMapCoordinate& coordinate,
    const QPoint& pixelOffset, qint32 stackIndex, EDrawKind drawKind, quint8 subOrder)
    : m_pSpriteInfo(std::move(pSpriteInfo))
    , m_coordinate(coordinate)
    , m_stackIndex(stackIndex)
    , m_layerClass(getLayerClass(drawKind))
    , m_orderByte(getOrderByte(drawKind))
    , m_subOrder(subOrder)
{
    // Read through the member, since the parameter was moved from in the initialiser list.
    const QSize frameSize = m_pSpriteInfo->getSize();
    // The + 1 gives the field's right edge, from which the frame extends left. With x = 100, z =
    // 7, no offset and a frame 64 wide: 32 * 108 - 64 = 3392, so the frame ends at 3456.
    m_pixelX = FIELD_SIZE * (coordinate.x + coordinate.z + 1) + pixelOffset.x() - frameSize.width();
    m_pixelY = FIELD_SIZE * (coordinate.y + coordinate.z + 1) + pixelOffset.y() - frameSize.height();
}

quint64 TAppearanceInstanceSpriteDrawCommandInfo::getSortKey(const worldmap::TWorldMapCoordinate& origin) const
{
    // Turned round so that deeper floors get smaller keys: z = 15 gives 0, z = 7 gives 8 and z = 0
    // gives 15.
    const quint64 floor = 15 - (static_cast<quint32>(m_coordinate.z) & 15);
    quint64 layerClass = static_cast<quint32>(m_layerClass) & 7;
    // Clip objects share the ground class, so the test covers them too. The order byte stays 0 or
    // 1, below that of every object kind, so on its own field the raised sprite is still painted
    // before the objects.
    if (m_layerClass == LAYER_CLASS_GROUND && m_pSpriteInfo && reachesPastItsField(*m_pSpriteInfo))
        layerClass = LAYER_CLASS_OBJECT;
    // Unsigned arithmetic: the cut to 12 bits is a plain wrap for every coordinate.
    const quint64 column = (static_cast<quint32>(m_coordinate.x) - static_cast<quint32>(origin.x)
                            + static_cast<quint32>(SORT_KEY_COLUMN_OFFSET))
        & SORT_KEY_POSITION_MASK;
    const quint64 row = (static_cast<quint32>(m_coordinate.y) - static_cast<quint32>(origin.y)
                         + static_cast<quint32>(SORT_KEY_ROW_OFFSET))
        & SORT_KEY_POSITION_MASK;
    // The sum of two 12-bit values is at most 8190 and needs 13 bits. Fields on one diagonal have
    // equal sums, and the column below it in the key then paints them from left to right.
    const quint64 diagonal = column + row;
    const quint64 order = m_orderByte & 15;
    quint64 stack = static_cast<quint32>(m_stackIndex) & 0xFF;
    // Of top effects the one higher in the stack is painted first.
    if (m_layerClass == LAYER_CLASS_TOP_EFFECT)
        stack = 255 - stack;
    // Tells apart records that were given the same stack index because they are ordered with an
    // item of another field.
    const quint64 ownStack = static_cast<quint32>(m_ownStackIndex) & 15;
    const quint64 subOrder = m_subOrder & 3;

    // From the top: 4 bits floor, 3 layer class, 13 diagonal, 12 column, 4 order, 8 stack, 4 own
    // stack, 2 sub-order. Each part is cut to its width beforehand, so none spills into its
    // neighbour. Widening one moves all the shifts above it and pushes keys past PACKED_KEY_LIMIT,
    // which sends frames to the pair sort.
    return floor << 46 | layerClass << 43 | diagonal << 30 | column << 18 | order << 14 | stack << 6 | ownStack << 2
        | subOrder;
}

TAppearanceInstanceSpriteDrawCommandInfoCompact::TAppearanceInstanceSpriteDrawCommandInfoCompact(
    const TAppearanceInstanceSpriteDrawCommandInfo& info, const worldmap::TWorldMapCoordinate& origin)
    : m_pSpriteInfo(info.m_pSpriteInfo)
    , m_sortKey(info.getSortKey(origin))
    , m_pixelX(info.m_pixelX)
    , m_pixelY(info.m_pixelY)
    , m_floor(info.m_coordinate.z)
{
}

TAppearanceInstanceSpriteDrawCommandInfoCompact::TAppearanceInstanceSpriteDrawCommandInfoCompact(
    TAppearanceInstanceSpriteDrawCommandInfo&& info, const worldmap::TWorldMapCoordinate& origin)
    : m_sortKey(info.getSortKey(origin))
    , m_pixelX(info.m_pixelX)
    , m_pixelY(info.m_pixelY)
    , m_floor(info.m_coordinate.z)
{
    // Moved in the body, not in the initialiser list: m_pSpriteInfo is declared before m_sortKey
    // and would be initialised first, leaving getSortKey an info without the sprite it needs to
    // test for an overreaching ground.
    m_pSpriteInfo = std::move(info.m_pSpriteInfo);
}

QRect TAppearanceInstanceSpriteDrawCommandInfoCompact::getTargetRect() const
{
    // The bounding rectangle is relative to the frame's top left, so shifting it by the pixel
    // position gives world pixels. The record must have a sprite.
    return m_pSpriteInfo->getBoundingRect().translated(m_pixelX, m_pixelY);
}

namespace {

// A frame's keys have 50 bits, so up to 16,384 indexes fit below them and one 64-bit sort
// keeps equal keys in input order. Larger frames (or wider keys) sort (key, index) pairs.
bool isPackable(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& input)
{
    // Hidden records count as well, as the indexes are positions in the whole input. Exactly
    // 16,384 records still fit, the last index being 16,383.
    bool packable = input.size() <= (std::size_t(1) << PACKED_INDEX_BITS);
    for (std::size_t index = 0; packable && index < input.size(); ++index)
        packable = input[index].m_sortKey < PACKED_KEY_LIMIT;
    return packable;
}

// The keys of the shown records with their indexes below them, ascending.
void packSortKeys(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& input,
                  std::vector<quint64>& scratch)
{
    scratch.clear();
    for (std::size_t index = 0; index < input.size(); ++index) {
        // Key 5 at index 3 becomes 5 * 16384 + 3 = 81923. No two values are equal, so std::sort,
        // which is not stable by itself, still keeps equal keys in input order.
        if (input[index].m_hidden == 0)
            scratch.push_back(input[index].m_sortKey << PACKED_INDEX_BITS | index);
    }
    std::sort(scratch.begin(), scratch.end());
}

}  // namespace

void sortSpriteDrawCommandInfos(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& input,
                                std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& output,
                                std::vector<quint64>& scratch)
{
    // Clearing the output would empty the input if both are one vector, so that case goes to the
    // overload that builds its result apart.
    if (&input == &output || !isPackable(input)) {
        sortSpriteDrawCommandInfos(input, output);
        return;
    }
    packSortKeys(input, scratch);
    output.clear();
    output.reserve(scratch.size());
    // The low 14 bits give back the input position; the key above them has done its work in the
    // sort.
    for (const quint64 value : scratch)
        output.push_back(input[static_cast<std::size_t>(value & PACKED_INDEX_MASK)]);
}

void sortSpriteDrawCommandInfosFrom(std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& input,
                                    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& output,
                                    std::vector<quint64>& scratch)
{
    // Returns without clearing, because here the input holds the result.
    if (&input == &output) {
        sortSpriteDrawCommandInfos(input, output);
        return;
    }
    if (!isPackable(input)) {
        sortSpriteDrawCommandInfos(input, output);
        // The overload above copied the records, so the clear gives up the input's shares of the
        // sprites.
        input.clear();
        return;
    }
    packSortKeys(input, scratch);
    output.clear();
    output.reserve(scratch.size());
    // Each index occurs once in the scratch, so no record is moved from twice. Hidden ones are not
    // moved and go with the clear below.
    for (const quint64 value : scratch)
        output.push_back(std::move(input[static_cast<std::size_t>(value & PACKED_INDEX_MASK)]));
    input.clear();
}

void sortSpriteDrawCommandInfos(const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& input,
                                std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& output)
{
    const bool packable = isPackable(input);

    std::vector<std::size_t> order;
    if (packable) {
        std::vector<quint64> packed;
        packed.reserve(input.size());
        for (std::size_t index = 0; index < input.size(); ++index) {
            if (input[index].m_hidden == 0)
                packed.push_back(input[index].m_sortKey << PACKED_INDEX_BITS | index);
        }
        std::sort(packed.begin(), packed.end());
        order.reserve(packed.size());
        for (const quint64 value : packed)
            order.push_back(static_cast<std::size_t>(value & PACKED_INDEX_MASK));
    } else {
        // Pairs compare by key first and index second, which gives the same order as the packed
        // numbers without a limit on key or count.
        std::vector<std::pair<quint64, std::size_t>> pairs;
        pairs.reserve(input.size());
        for (std::size_t index = 0; index < input.size(); ++index) {
            if (input[index].m_hidden == 0)
                pairs.emplace_back(input[index].m_sortKey, index);
        }
        std::sort(pairs.begin(), pairs.end());
        order.reserve(pairs.size());
        for (const auto& pair : pairs)
            order.push_back(pair.second);
    }

    // Filled apart from the output and moved in at the end, since the output may be the very
    // vector being read.
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> sorted;
    sorted.reserve(order.size());
    for (const std::size_t index : order)
        sorted.push_back(input[index]);
    output = std::move(sorted);
}

}  // namespace marok::renderer
