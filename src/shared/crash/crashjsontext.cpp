#include "shared/crash/crashjsontext.h"

namespace shared {

QByteArray quotedJsonString(const QByteArray& utf8)
{
    static const char HEX_DIGITS[] = "0123456789abcdef";
    QByteArray quoted;
    quoted.reserve(utf8.size() + 2);
    quoted.append('"');
    for (const char character : utf8) {
        const auto byte = static_cast<unsigned char>(character);
        switch (byte) {
        case '"':
            quoted.append("\\\"");
            break;
        case '\\':
            quoted.append("\\\\");
            break;
        case '\b':
            quoted.append("\\b");
            break;
        case '\f':
            quoted.append("\\f");
            break;
        case '\n':
            quoted.append("\\n");
            break;
        case '\r':
            quoted.append("\\r");
            break;
        case '\t':
            quoted.append("\\t");
            break;
        default:
            if (byte < 0x20) {
                quoted.append("\\u00");
                quoted.append(HEX_DIGITS[byte >> 4]);
                quoted.append(HEX_DIGITS[byte & 0xF]);
            } else {
                quoted.append(character);
            }
        }
    }
    quoted.append('"');
    return quoted;
}

}  // namespace shared
