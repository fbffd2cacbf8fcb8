#pragma once

// Table rows for the value sets of enumeration fields. A value inside the set is stored
// in its field; a value outside it is not, and the parser keeps its bytes as an unknown
// field. The difference shows in the order of the bytes written back: known fields come
// first, unknown ones follow in the order they arrived.

#include "protobuf/common/wirebytes.h"

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace marok::test {

struct TEnumRangeRow
{
    const char* name;
    const google::protobuf::MessageLite* prototype;
    int field;
    std::vector<int64_t> accepted;  // edges of the set, and members next to a gap
    std::vector<int64_t> rejected;  // the first values outside the set, and gaps
};

template <typename TMessage>
TEnumRangeRow enumRangeRow(const char* name, int field, std::vector<int64_t> accepted, std::vector<int64_t> rejected)
{
    return {name, &TMessage::default_instance(), field, std::move(accepted), std::move(rejected)};
}

inline std::string varintBytes(uint64_t value)
{
    std::string bytes;
    while (value >= 0x80) {
        bytes.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes.push_back(static_cast<char>(value));
    return bytes;
}

// An enumeration value as a varint field; negative values are sign-extended to ten bytes.
inline std::string enumFieldBytes(int field, int64_t value)
{
    return varintBytes(static_cast<uint64_t>(field) << 3) + varintBytes(static_cast<uint64_t>(value));
}

inline std::string reserializedAs(const google::protobuf::MessageLite& prototype, const std::string& bytes)
{
    std::unique_ptr<google::protobuf::MessageLite> message(prototype.New());
    EXPECT_TRUE(message->ParseFromString(bytes));
    return message->SerializeAsString();
}

inline void expectEnumRange(const TEnumRangeRow& row)
{
    SCOPED_TRACE(row.name);
    // No message of the protocol uses this number, so it always lands among the unknown fields.
    const std::string sentinel = enumFieldBytes(2047, 7);
    for (int64_t value : row.accepted) {
        SCOPED_TRACE(value);
        const std::string field = enumFieldBytes(row.field, value);
        EXPECT_EQ(toHex(reserializedAs(*row.prototype, sentinel + field)), toHex(field + sentinel));
    }
    for (int64_t value : row.rejected) {
        SCOPED_TRACE(value);
        const std::string input = sentinel + enumFieldBytes(row.field, value);
        EXPECT_EQ(toHex(reserializedAs(*row.prototype, input)), toHex(input));
    }
}

}  // namespace marok::test
