#pragma once

#include <google/protobuf/message_lite.h>

#include <cstdint>
#include <string>
#include <vector>

namespace marok::test {

// One shared protocol type and the shape its fields must have on the storage wire.
struct TSchemaRow
{
    const char* typeName;
    const google::protobuf::MessageLite* prototype;
    const char* fields;
};

const std::vector<TSchemaRow>& sharedSchemaRows();

// Protocol Buffers wire encoding, written out by hand so that tests compare the generated
// classes against bytes that do not come from the library under test.
std::string varint(uint64_t value);
std::string tag(int fieldNumber, int wireType);
std::string varintField(int fieldNumber, uint64_t value);
std::string signedField(int fieldNumber, int64_t value);
std::string lengthField(int fieldNumber, const std::string& payload);
std::string hexBytes(const char* hex);
std::string toHex(const std::string& bytes);

// Parses `bytes` into a fresh instance of the prototype's type and serializes it again;
// `parsed` tells whether the parser accepted the bytes.
std::string reserialize(const google::protobuf::MessageLite& prototype, const std::string& bytes,
                        bool* parsed = nullptr);

}  // namespace marok::test
