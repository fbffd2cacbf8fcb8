// The table of one category's types: ids in ascending order whatever order they came in, the
// last of two types of one id kept, and types that stay where they are while the table has room.
#include "appearances/appearancetypetable.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using marok::appearances::TAppearanceType;
using marok::appearances::TAppearanceTypeTable;

namespace {

// Sets only the id and the name; the rest of the type keeps its defaults.
TAppearanceType typeNamed(TAppearanceType::ID id, const char* name)
{
    TAppearanceType type;
    type.m_id = id;
    type.m_name = QString::fromLatin1(name);
    return type;
}

// One id and name pair, used both as input for an insertion and as the expected result of a visit.
struct TVisited
{
    TAppearanceType::ID id;
    QString name;

    // EXPECT_EQ on vectors of this struct compares their elements with this operator.
    bool operator==(const TVisited& other) const { return id == other.id && name == other.name; }
};

std::vector<TVisited> visitAll(const TAppearanceTypeTable& table)
{
    std::vector<TVisited> visited;
    // The callback returns true each time, which asks the table to go on, so the result holds
    // every entry in visiting order.
    table.visitInOrder([&visited](TAppearanceType::ID id, const TAppearanceType& type) {
        visited.push_back({id, type.m_name});
        return true;
    });
    return visited;
}

}  // namespace

TEST(AppearanceTypeTable, InsertionsInAnyOrderAreVisitedByAscendingIdAndTheLastOfAnIdStays)
{
    struct TCase
    {
        const char* name;
        std::vector<TVisited> inserted;
        std::vector<TVisited> expected;
    };
    // When an id comes again, the new type takes the place of the old one and the size does not
    // grow: 1, 5, 9 and again 1 leaves three entries, with "A" at id 1.
    const std::vector<TCase> cases = {
        {"ascending", {{1, "a"}, {5, "b"}, {9, "c"}}, {{1, "a"}, {5, "b"}, {9, "c"}}},
        {"descending", {{9, "c"}, {5, "b"}, {1, "a"}}, {{1, "a"}, {5, "b"}, {9, "c"}}},
        {"one in the middle", {{1, "a"}, {9, "c"}, {5, "b"}}, {{1, "a"}, {5, "b"}, {9, "c"}}},
        {"the last id again", {{1, "a"}, {5, "b"}, {5, "B"}}, {{1, "a"}, {5, "B"}}},
        {"an earlier id again", {{1, "a"}, {5, "b"}, {9, "c"}, {1, "A"}}, {{1, "A"}, {5, "b"}, {9, "c"}}},
        {"id 0 and the highest id", {{65535, "z"}, {0, "o"}}, {{0, "o"}, {65535, "z"}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        TAppearanceTypeTable table;
        for (const TVisited& entry : c.inserted) {
            // The returned reference is read before the next insertion, which may move the
            // entries, as no room was reserved here. The buffer behind qPrintable lives until the
            // end of this statement, and typeNamed copies the text out of it.
            const TAppearanceType& stored = table.insertOrAssign(typeNamed(entry.id, qPrintable(entry.name)));
            EXPECT_EQ(stored.m_name, entry.name);
        }
        EXPECT_EQ(visitAll(table), c.expected);
        EXPECT_EQ(table.size(), c.expected.size());
        for (const TVisited& entry : c.expected) {
            const TAppearanceType* pType = table.find(entry.id);
            // Fatal, because the pointer is dereferenced next.
            ASSERT_NE(pType, nullptr);
            EXPECT_EQ(pType->m_name, entry.name);
        }
    }
}

TEST(AppearanceTypeTable, MissingIdsAreNotFoundAndFindOrAddStoresADefaultType)
{
    TAppearanceTypeTable table;
    EXPECT_EQ(table.find(0), nullptr);
    table.insertOrAssign(typeNamed(10, "ten"));
    table.insertOrAssign(typeNamed(20, "twenty"));
    // The ids lie directly beside the stored 10 and 20, and at both ends of the range, where a
    // search that is off by one would show.
    for (const TAppearanceType::ID missing : {0, 9, 11, 19, 21, 65535}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(table.contains(missing));
    }

    TAppearanceType& added = table.findOrAdd(15);
    // A default type, as the id of the table does not go into it.
    EXPECT_EQ(added.m_id, 0);
    EXPECT_TRUE(added.m_name.isEmpty());
    // A second call adds nothing and returns the entry made by the first; the addresses are
    // compared, not the contents.
    EXPECT_EQ(&table.findOrAdd(15), &added);
    EXPECT_EQ(&table.findOrAdd(20), table.find(20));
    // The visit reports 15 for the added type although its own m_id is 0, so the id passed to the
    // callback comes from the table and not from the type.
    EXPECT_EQ(visitAll(table), (std::vector<TVisited>{{10, "ten"}, {15, ""}, {20, "twenty"}}));
}

TEST(AppearanceTypeTable, TypesStayInPlaceWhileTheTableHasRoom)
{
    TAppearanceTypeTable table;
    // Room for the two types stored first and the three added later. Without it an addition could
    // move the types and leave the pointers below dangling.
    table.reserve(5);
    table.insertOrAssign(typeNamed(100, "first"));
    table.insertOrAssign(typeNamed(200, "second"));
    const TAppearanceType* pFirst = table.find(100);
    const TAppearanceType* pSecond = table.find(200);

    // Additions before, between and after the stored ids, up to the room reserved.
    table.findOrAdd(0);
    table.insertOrAssign(typeNamed(150, "between"));
    table.findOrAdd(300);
    // Ids 0 and 150 sort before stored ones, yet neither type has moved: the order is kept without
    // shifting the types themselves.
    EXPECT_EQ(table.find(100), pFirst);
    EXPECT_EQ(table.find(200), pSecond);
    EXPECT_EQ(pFirst->m_name, QStringLiteral("first"));
    EXPECT_EQ(pSecond->m_name, QStringLiteral("second"));
    EXPECT_EQ(visitAll(table),
              (std::vector<TVisited>{{0, ""}, {100, "first"}, {150, "between"}, {200, "second"}, {300, ""}}));
}

TEST(AppearanceTypeTable, AVisitStopsWhenTold)
{
    TAppearanceTypeTable table;
    for (const TAppearanceType::ID id : {3, 1, 2})
        table.insertOrAssign(typeNamed(id, "x"));
    std::vector<TAppearanceType::ID> seen;
    const bool completed = std::as_const(table).visitInOrder([&seen](TAppearanceType::ID id, const TAppearanceType&) {
        // The id is recorded before the decision, so 2, which ends the visit, is still seen, while
        // 3 is not. A visit that was cut short returns false.
        seen.push_back(id);
        return id < 2;
    });
    EXPECT_FALSE(completed);
    EXPECT_EQ(seen, (std::vector<TAppearanceType::ID>{1, 2}));
}
