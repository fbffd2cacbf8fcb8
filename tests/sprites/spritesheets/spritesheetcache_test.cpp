// The least-recently-used cache of decoded sheets: which sheets stay after a sequence of
// inserts and lookups.

#include "sprites/spritesheetcache.h"

#include "main/casenames.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using marok::sprites::TSpritesheetCache;

struct CacheCase
{
    std::string name;
    quint32 capacity;
    // "+A" inserts a new image under A, "?A" looks A up.
    std::vector<std::string> steps;
    std::vector<std::string> cached;
    std::vector<std::string> evicted;
};

class SpritesheetCacheTest : public ::testing::TestWithParam<CacheCase>
{
};

TEST_P(SpritesheetCacheTest, KeepsTheMostRecentlyUsedSheets)
{
    TSpritesheetCache cache(GetParam().capacity);
    // Each insert carries an image of its own, so an id answers with the image of its first
    // insert only when a later insert left it alone.
    std::map<std::string, std::shared_ptr<QImage>> firstInserted;
    for (const std::string& step : GetParam().steps) {
        const QString id = QString::fromStdString(step.substr(1));
        if (step[0] == '+') {
            auto pImage = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
            firstInserted.emplace(step.substr(1), pImage);
            cache.insert(id, pImage);
        } else {
            cache.get(id);
        }
    }
    for (const std::string& id : GetParam().cached) {
        const auto pImage = cache.get(QString::fromStdString(id));
        EXPECT_EQ(pImage, firstInserted.at(id)) << id;
    }
    for (const std::string& id : GetParam().evicted)
        EXPECT_EQ(cache.get(QString::fromStdString(id)), nullptr) << id;
    EXPECT_LE(cache.size(), std::max<quint32>(GetParam().capacity, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SpritesheetCacheTest,
    ::testing::Values(CacheCase{"a lookup protects the older sheet", 2, {"+A", "+B", "?A", "+C"}, {"A", "C"}, {"B"}},
                      CacheCase{"without lookups the oldest goes", 2, {"+A", "+B", "+C"}, {"B", "C"}, {"A"}},
                      CacheCase{"a cached id inserted again evicts all the same and keeps its first image",
                                2,
                                {"+A", "+B", "+B"},
                                {"B"},
                                {"A"}},
                      CacheCase{"a miss changes no order", 2, {"+A", "+B", "?X", "+C"}, {"B", "C"}, {"A", "X"}},
                      CacheCase{"capacity zero keeps the newest sheet", 0, {"+A", "+B"}, {"B"}, {"A"}},
                      CacheCase{"below capacity nothing goes", 3, {"+A", "+B", "?A", "+C"}, {"A", "B", "C"}, {}}),
    marok::test::TCaseNameMember(marok::test::caseName));

}  // namespace
