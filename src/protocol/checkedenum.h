#pragma once

#include <QtGlobal>

#include <limits>
#include <optional>

namespace marok::protocol {

// Logs a value read from the wire that lies outside its protobuf enumeration.
void logValueOutsideEnumeration(const char* fieldName, quint32 value);

// A wire value as a protobuf enumeration, or nothing (logged) when the enumeration has no
// such value: the generated setters must never see a value they do not know.
template <typename Enum>
std::optional<Enum> checkedEnum(quint32 value, bool (*isValid)(int), const char* fieldName)
{
    if (value > static_cast<quint32>(std::numeric_limits<int>::max()) || !isValid(static_cast<int>(value))) {
        logValueOutsideEnumeration(fieldName, value);
        return std::nullopt;
    }
    return static_cast<Enum>(value);
}

// Calls the setter when the wire value lies inside the enumeration; logs and skips it otherwise.
template <typename Enum, typename Message>
void setCheckedEnum(Message& message, void (Message::*setter)(Enum), bool (*isValid)(int), quint32 value,
                    const char* fieldName)
{
    if (const std::optional<Enum> checked = checkedEnum<Enum>(value, isValid, fieldName))
        (message.*setter)(*checked);
}

// The same for a signed wire value, for the enumerations that hold negative values.
template <typename Enum, typename Message>
void setCheckedSignedEnum(Message& message, void (Message::*setter)(Enum), bool (*isValid)(int), qint32 value,
                          const char* fieldName)
{
    if (!isValid(value)) {
        logValueOutsideEnumeration(fieldName, static_cast<quint32>(value));
        return;
    }
    (message.*setter)(static_cast<Enum>(value));
}

}  // namespace marok::protocol
