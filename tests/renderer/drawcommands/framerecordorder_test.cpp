// The shown list a kept order makes frame after frame, against a sort of each frame's records
// from scratch.
#include "renderer/framerecordorder.h"

#include "testspriteinfo.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace marok::renderer {
namespace {

using TRecords = TFrameRecordOrder::TRecords;

TAppearanceInstanceSpriteDrawCommandInfoCompact record(quint64 sortKey, int tag)
{
    TAppearanceInstanceSpriteDrawCommandInfoCompact made;
    made.m_pSpriteInfo = test::makeSpriteInfo(tag);
    made.m_sortKey = sortKey;
    made.m_pixelX = tag;
    return made;
}

// A shown record as comparable values: sprite, key, tag, hidden, highlight mode.
using TShown = std::tuple<const void*, quint64, int, int, int>;

std::vector<TShown> valuesOf(const TRecords& records)
{
    std::vector<TShown> values;
    for (const auto& shown : records)
        values.emplace_back(shown.m_pSpriteInfo.get(), shown.m_sortKey, shown.m_pixelX, shown.m_hidden,
                            shown.m_highlightMode);
    return values;
}

// Each step changes the records as a frame would and names the slots it made anew; the kept
// order's shown list must be the one a full sort of the records makes.
TEST(TFrameRecordOrder, EachFrameShowsWhatAFullSortOfItsRecordsShows)
{
    TRecords records;
    for (int tag = 0; tag < 12; ++tag)
        records.push_back(record(quint64(100 - tag * 5), tag));
    struct TStep
    {
        const char* name;
        std::function<void(std::vector<quint32>&)> change;
    };
    const TStep steps[] = {
        {"the first frame",
         [](auto& changed) {
             for (quint32 slot = 0; slot < 12; ++slot)
                 changed.push_back(slot);
         }},
        {"nothing changed", [](auto&) {}},
        {"a new sprite in place",
         [&](auto& changed) {
             records[3] = record(records[3].m_sortKey, 3);
             changed.push_back(3);
         }},
        {"a highlight, not named as made anew", [&](auto&) { records[5].m_highlightMode = 2; }},
        {"the highlight ends", [&](auto&) { records[5].m_highlightMode = 0; }},
        {"a record hidden", [&](auto&) { records[7].m_hidden = 1; }},
        {"a hidden record made anew stays hidden",
         [&](auto& changed) {
             records[7] = record(records[7].m_sortKey, 7);
             records[7].m_hidden = 1;
             changed.push_back(7);
         }},
        {"shown again", [&](auto&) { records[7].m_hidden = 0; }},
        {"a record moves ahead of all",
         [&](auto& changed) {
             records[9].m_sortKey = 1;
             changed.push_back(9);
         }},
        {"two records swap places",
         [&](auto& changed) {
             std::swap(records[0].m_sortKey, records[1].m_sortKey);
             changed.push_back(0);
             changed.push_back(1);
         }},
        {"a record added",
         [&](auto& changed) {
             records.push_back(record(42, 12));
             changed.push_back(12);
         }},
        {"keys too wide to pack",
         [&](auto& changed) {
             records[2].m_sortKey = ~quint64(0);
             changed.push_back(2);
         }},
        {"then no records at all", [&](auto&) { records.clear(); }},
        {"and records again",
         [&](auto& changed) {
             for (int tag = 0; tag < 5; ++tag) {
                 records.push_back(record(quint64(tag % 2), tag));
                 changed.push_back(quint32(tag));
             }
         }},
        {"all the same again", [](auto&) {}},
    };
    TFrameRecordOrder order;
    TRecords shown;
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.name);
        std::vector<quint32> changed;
        step.change(changed);
        order.order(records, changed, shown);
        TRecords sorted;
        sortSpriteDrawCommandInfos(records, sorted);
        EXPECT_EQ(valuesOf(shown), valuesOf(sorted));
    }

    // A shown list cut short by someone else is made anew, not written into.
    shown.resize(2);
    order.order(records, {}, shown);
    TRecords sorted;
    sortSpriteDrawCommandInfos(records, sorted);
    EXPECT_EQ(valuesOf(shown), valuesOf(sorted));
}

}  // namespace
}  // namespace marok::renderer
