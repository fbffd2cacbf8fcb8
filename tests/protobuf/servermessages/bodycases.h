#pragma once

// Table rows for golden-byte tests of server message bodies: a parse row feeds bytes to a
// body, checks what it holds and compares what it writes back; a build row fills a body,
// compares its bytes and checks that they parse to the same bytes again.

#include "protobuf/common/wirebytes.h"

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace marok::test {

struct TParseRow
{
    const char* name;
    const google::protobuf::MessageLite* prototype;
    const char* input;
    const char* output;
    std::function<void(const google::protobuf::MessageLite&)> check;
};

template <typename TBody>
TParseRow parseRow(const char* name, const char* input, const char* output,
                   std::function<void(const TBody&)> check = {})
{
    return {name, &TBody::default_instance(), input, output, [check](const google::protobuf::MessageLite& body) {
                if (check)
                    check(static_cast<const TBody&>(body));
            }};
}

inline void expectParseRow(const TParseRow& row)
{
    SCOPED_TRACE(row.name);
    std::unique_ptr<google::protobuf::MessageLite> body(row.prototype->New());
    ASSERT_TRUE(body->ParseFromString(wireBytes(row.input)));
    row.check(*body);
    EXPECT_EQ(toHex(body->SerializeAsString()), toHex(wireBytes(row.output)));
}

struct TBuildRow
{
    const char* name;
    std::function<void()> verify;
};

// The bytes of the filled body must equal `expected`, and parsing them must give a body
// that keeps every field as a known one (no unknown fields) and writes the same bytes.
template <typename TBody>
TBuildRow buildRow(const char* name, std::function<void(TBody&)> fill, const char* expected)
{
    return {name, [fill, expected]() {
                TBody body;
                fill(body);
                const std::string bytes = body.SerializeAsString();
                EXPECT_EQ(toHex(bytes), toHex(wireBytes(expected)));

                TBody parsed;
                ASSERT_TRUE(parsed.ParseFromString(bytes));
                EXPECT_TRUE(parsed.unknown_fields().empty());
                EXPECT_EQ(toHex(parsed.SerializeAsString()), toHex(bytes));
            }};
}

inline void expectBuildRow(const TBuildRow& row)
{
    SCOPED_TRACE(row.name);
    row.verify();
}

}  // namespace marok::test
