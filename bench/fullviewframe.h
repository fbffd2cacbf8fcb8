#pragma once

// The sprite records of a full world-map view, shared by the benchmarks of the frame's sprite list
// and of its way onto the screen: 18 x 14 fields on 8 floors, about 6,000 sprites of four
// pictures (32 and 64 pixels), 5 % of them hidden under higher floors.

#include "renderer/appearanceinstancespritedrawcommandinfo.h"

#include <memory>
#include <vector>

namespace marok::bench {

using marok::renderer::TAppearanceInstanceSpriteDrawCommandInfo;
using marok::renderer::TAppearanceInstanceSpriteDrawCommandInfoCompact;
using marok::worldmap::TWorldMapCoordinate;

constexpr int VIEW_WIDTH = 18;
constexpr int VIEW_HEIGHT = 14;
constexpr int FLOORS = 8;

class TBenchSpriteInfo : public marok::appearances::IAppearanceInstanceSpriteInfo
{
public:
    TBenchSpriteInfo(int spriteId, int frameSize)
        : m_spriteId(spriteId)
        , m_frameSize(frameSize)
    {
    }

    std::unique_ptr<marok::sprites::ISpriteIdentifier> clone() const override
    {
        return std::make_unique<TBenchSpriteInfo>(*this);
    }
    bool equals(const marok::sprites::ISpriteIdentifier& other) const override
    {
        return static_cast<const TBenchSpriteInfo&>(other).m_spriteId == m_spriteId;
    }
    quint32 hash() const override { return static_cast<quint32>(m_spriteId); }
    int getKind() const override { return 0; }
    QRect getBoundingRect() const override { return QRect(0, 0, m_frameSize, m_frameSize); }
    QSize getSize() const override { return QSize(m_frameSize, m_frameSize); }

private:
    int m_spriteId;
    int m_frameSize;
};

struct TFrame
{
    // The first corner of the view's volume, just west and north of the 12-bit column and row
    // wrap, where the records' keys count from.
    TWorldMapCoordinate origin{31860, 30968, 0};
    std::vector<TAppearanceInstanceSpriteDrawCommandInfo> records;
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> compactRecords;
    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> sortedRecords;

    TFrame()
    {
        using namespace marok::renderer;
        const auto ground = std::make_shared<TBenchSpriteInfo>(1, 32);
        const auto wall = std::make_shared<TBenchSpriteInfo>(2, 64);
        const auto creature = std::make_shared<TBenchSpriteInfo>(3, 64);
        const auto effect = std::make_shared<TBenchSpriteInfo>(4, 32);
        // Fields in the order the volume is walked: floor by floor from the top, row by row.
        for (int floor = 0; floor < FLOORS; ++floor) {
            for (int row = 0; row < VIEW_HEIGHT; ++row) {
                for (int column = 0; column < VIEW_WIDTH; ++column) {
                    const TWorldMapCoordinate field(origin.x + column - floor, origin.y + row - floor, floor);
                    const int cell = (floor * VIEW_HEIGHT + row) * VIEW_WIDTH + column;
                    records.emplace_back(ground, field, QPoint(), 0, DRAW_KIND_GROUND, 0);
                    records.emplace_back(wall, field, QPoint(-8, -8), 1, DRAW_KIND_OTHER_OBJECT, 0);
                    if (cell % 2 == 0)
                        records.emplace_back(creature, field, QPoint(-8, -8), 2, DRAW_KIND_CREATURE, 0);
                    if (cell % 2 == 1)
                        records.emplace_back(wall, field, QPoint(), 2, DRAW_KIND_TOP_OBJECT, 0);
                    if (cell % 5 == 0)
                        records.emplace_back(effect, field, QPoint(), 3, DRAW_KIND_TOP_EFFECT, 0);
                }
            }
        }
        compactRecords = makeCompactRecords();
        for (std::size_t index = 0; index < compactRecords.size(); index += 20)
            compactRecords[index].m_hidden = 1;
        sortSpriteDrawCommandInfos(compactRecords, sortedRecords);
    }

    std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> makeCompactRecords() const
    {
        std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact> result;
        writeCompactRecords(result);
        return result;
    }

    // Into a list kept from frame to frame, slot by slot, as the world-map frame writes them.
    void writeCompactRecords(std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& result) const
    {
        result.resize(records.size());
        for (std::size_t slot = 0; slot < records.size(); ++slot)
            result[slot] = TAppearanceInstanceSpriteDrawCommandInfoCompact(records[slot], origin);
    }
};

inline const TFrame& frame()
{
    static const TFrame instance;
    return instance;
}

}  // namespace marok::bench
