#pragma once

#include <QString>
#include <QtGlobal>

#include <limits>
#include <optional>

namespace marok::protocol {

// Range-checks the enumerations of one message as it is read. A value the enumeration does not
// know never reaches a generated setter; it is noted instead, so that the whole message can be
// dropped once it is read: a handler must never act on a field silently read as its default.
class TEnumerationGuard
{
public:
    // Empty when every enumeration of the message read since the last reset was in range;
    // otherwise the first value outside its enumeration.
    const QString& valueOutsideEnumeration() const { return m_problem; }
    // How many more values outside their enumerations followed the first one.
    int furtherValuesOutsideEnumeration() const { return m_furtherProblems; }
    void resetEnumerationGuard()
    {
        m_problem.clear();
        m_furtherProblems = 0;
    }

public:
    template <typename Enum>
    std::optional<Enum> checkedEnum(quint32 value, bool (*isValid)(int), const char* fieldName)
    {
        if (value > static_cast<quint32>(std::numeric_limits<int>::max()) || !isValid(static_cast<int>(value))) {
            noteValueOutsideEnumeration(fieldName, static_cast<qint64>(value));
            return std::nullopt;
        }
        return static_cast<Enum>(value);
    }

    // Calls the setter when the wire value lies inside the enumeration.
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
            noteValueOutsideEnumeration(fieldName, value);
            return;
        }
        (message.*setter)(static_cast<Enum>(value));
    }

private:
    // Keeps the first problem's text and counts the rest: a message full of bad values is
    // still one line, and only the first one pays for formatting it.
    void noteValueOutsideEnumeration(const char* fieldName, qint64 value);

    QString m_problem;
    int m_furtherProblems = 0;
};

}  // namespace marok::protocol
