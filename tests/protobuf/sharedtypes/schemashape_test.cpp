#include "schematable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

using namespace marok::test;

// A field number no shared type uses; it marks where the parser put the unknown bytes.
constexpr int SENTINEL_FIELD = 1000;

struct TFieldSample
{
    int number = 0;
    bool sampled = true;
    bool repeated = false;
    std::string encoded;
};

// One value per kind that another field type would store differently: 2 is not a bool,
// -1 in ten bytes is no uint32, 2^40 is no 32-bit value, "ab" is no valid message.
std::string sampleFor(int number, char kind)
{
    switch (kind) {
    case 'u':
        return varintField(number, 2);
    case 'b':
        return varintField(number, 1);
    case 'e':
        return varintField(number, 1);
    case 'i':
        return signedField(number, -1);
    case 'I':
        return signedField(number, -(int64_t(1) << 40));
    case 'U':
        return varintField(number, uint64_t(1) << 40);
    case 's':
        return lengthField(number, "ab");
    case 'm':
        return lengthField(number, std::string());
    case 'f':
        return tag(number, 5) + std::string("\x00\x00\x80\x3f", 4);
    case 'd':
        return tag(number, 1) + std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8);
    }
    throw std::invalid_argument("unknown field kind in schema table");
}

std::vector<TFieldSample> parseFields(const char* spec)
{
    std::vector<TFieldSample> fields;
    std::istringstream in(spec);
    std::string item;
    while (in >> item) {
        TFieldSample field;
        std::size_t used = 0;
        field.number = std::stoi(item, &used);
        field.sampled = item.at(used) != '-';
        if (field.sampled)
            field.encoded = sampleFor(field.number, item.at(used));
        field.repeated = item.size() > used + 1 && item[used + 1] == '*';
        fields.push_back(field);
    }
    return fields;
}

}  // namespace

// Every field is sent in descending number order after an unknown sentinel field. A field
// the class knows with the expected number, wire type, value range and label comes back in
// ascending order ahead of the sentinel; anything else lands behind it, changes its value
// or loses a repetition.
TEST(SharedSchemaShape, EveryTypeHasItsFieldNumbersLabelsAndKinds)
{
    ASSERT_FALSE(sharedSchemaRows().empty());
    for (const TSchemaRow& row : sharedSchemaRows()) {
        SCOPED_TRACE(row.typeName);
        EXPECT_EQ(row.prototype->GetTypeName(), std::string("marok.protobuf.protocol.") + row.typeName);
        const std::vector<TFieldSample> fields = parseFields(row.fields);
        const std::string sentinel = varintField(SENTINEL_FIELD, 7);
        std::string input = sentinel;
        // Unsampled oneof members have no bytes: `encoded` stays empty.
        for (auto it = fields.rbegin(); it != fields.rend(); ++it)
            input += it->repeated ? it->encoded + it->encoded : it->encoded;
        std::string expected;
        for (const TFieldSample& field : fields)
            expected += field.repeated ? field.encoded + field.encoded : field.encoded;
        expected += sentinel;

        bool parsed = false;
        const std::string output = reserialize(*row.prototype, input, &parsed);
        EXPECT_TRUE(parsed);
        EXPECT_EQ(toHex(output), toHex(expected));
    }
}

// A type declares no field beyond its table: an unused number stays unknown.
TEST(SharedSchemaShape, NumbersOutsideTheTableStayUnknown)
{
    for (const TSchemaRow& row : sharedSchemaRows()) {
        SCOPED_TRACE(row.typeName);
        int highest = 0;
        for (const TFieldSample& field : parseFields(row.fields))
            highest = std::max(highest, field.number);
        const std::string beyond = varintField(highest + 1, 1);
        // Parsed after an unknown sentinel, a known field would move in front of it.
        const std::string input = varintField(SENTINEL_FIELD, 7) + beyond;
        EXPECT_EQ(toHex(reserialize(*row.prototype, input)), toHex(input));
    }
}
