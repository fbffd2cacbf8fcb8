#pragma once

// Helpers for tests that compare protocol messages with their encoded bytes.

#include "main/testsupport.h"

#include <QByteArray>
#include <QString>

#include <cctype>
#include <stdexcept>
#include <string>

namespace marok::test {

// "08 00 E2 12" -> the four bytes. Spaces separate bytes for readability only.
inline std::string wireBytes(const char* hex)
{
    std::string compact;
    for (const char* c = hex; *c != '\0'; ++c) {
        if (!std::isspace(static_cast<unsigned char>(*c)))
            compact.push_back(*c);
    }
    if (compact.size() % 2 != 0)
        throw std::invalid_argument("odd number of hex digits");
    std::string bytes;
    for (size_t i = 0; i < compact.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(compact.substr(i, 2), nullptr, 16)));
    return bytes;
}

// The bytes as upper-case hex pairs separated by spaces, for readable failures.
inline std::string toHex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : bytes) {
        if (!hex.empty())
            hex.push_back(' ');
        hex.push_back(digits[byte >> 4]);
        hex.push_back(digits[byte & 0x0F]);
    }
    return hex;
}

// What `protoc --decode_raw` makes of the bytes: field numbers and raw values only, so
// it checks the encoding independently of the generated classes.
inline QString decodeRaw(const std::string& bytes)
{
    const TProcessResult result = runProcess(QStringLiteral("protoc"), {QStringLiteral("--decode_raw")},
                                             QByteArray(bytes.data(), static_cast<int>(bytes.size())));
    if (!result.started || result.exitCode != 0)
        return QStringLiteral("<protoc failed: %1>").arg(QString::fromUtf8(result.standardError));
    return QString::fromUtf8(result.standardOutput);
}

}  // namespace marok::test
