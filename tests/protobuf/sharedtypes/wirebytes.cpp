#include "schematable.h"

#include <cctype>
#include <memory>
#include <stdexcept>

namespace marok::test {

std::string varint(uint64_t value)
{
    std::string out;
    do {
        uint8_t byte = value & 0x7F;
        value >>= 7;
        if (value != 0)
            byte |= 0x80;
        out.push_back(static_cast<char>(byte));
    } while (value != 0);
    return out;
}

std::string tag(int fieldNumber, int wireType)
{
    return varint((static_cast<uint64_t>(fieldNumber) << 3) | static_cast<uint64_t>(wireType));
}

std::string varintField(int fieldNumber, uint64_t value)
{
    return tag(fieldNumber, 0) + varint(value);
}

std::string signedField(int fieldNumber, int64_t value)
{
    // Negative int32 and int64 values travel sign-extended to 64 bits: ten bytes.
    return varintField(fieldNumber, static_cast<uint64_t>(value));
}

std::string lengthField(int fieldNumber, const std::string& payload)
{
    return tag(fieldNumber, 2) + varint(payload.size()) + payload;
}

std::string hexBytes(const char* hex)
{
    std::string out;
    int pending = -1;
    for (const char* p = hex; *p != '\0'; ++p) {
        if (std::isspace(static_cast<unsigned char>(*p)))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(*p)))
            throw std::invalid_argument("not a hex digit in test bytes");
        const int nibble = std::isdigit(static_cast<unsigned char>(*p))
            ? *p - '0'
            : std::tolower(static_cast<unsigned char>(*p)) - 'a' + 10;
        if (pending < 0) {
            pending = nibble;
        } else {
            out.push_back(static_cast<char>(pending * 16 + nibble));
            pending = -1;
        }
    }
    if (pending >= 0)
        throw std::invalid_argument("odd number of hex digits in test bytes");
    return out;
}

std::string toHex(const std::string& bytes)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out.push_back(' ');
        out.push_back(digits[c >> 4]);
        out.push_back(digits[c & 0xF]);
    }
    return out;
}

std::string reserialize(const google::protobuf::MessageLite& prototype, const std::string& bytes, bool* parsed)
{
    std::unique_ptr<google::protobuf::MessageLite> message(prototype.New());
    const bool ok = message->ParseFromString(bytes);
    if (parsed)
        *parsed = ok;
    return message->SerializeAsString();
}

}  // namespace marok::test
