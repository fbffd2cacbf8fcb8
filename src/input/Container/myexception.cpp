/*
 * Composes the exception's two texts: `location` from the file's base name and line, and a
 * `message` that starts with it.
 */
#include "input/Container/myexception.h"

namespace {

std::string baseName(const std::string& filePath)
{
    // Takes the later of either slash kind; a path without one is returned whole.
    const std::size_t separator = filePath.find_last_of("/\\");
    return separator == std::string::npos ? filePath : filePath.substr(separator + 1);
}

std::string namedValue(const std::string& name, qint64 value)
{
    return name.empty() ? std::string() : " (" + name + " = " + std::to_string(value) + ")";
}

}  // namespace

TMyException::TMyException(const std::string& filePath, int line, const std::string& text, const std::string& name1,
                           qint64 value1, const std::string& name2, qint64 value2, const std::string& reason)
    : location(baseName(filePath) + " " + std::to_string(line))
{
    // Set in the body because `message` is declared, and so initialised, before `location`.
    // Example: "b.h 12: assertion failed (space = 4)".
    message = location + ": " + text + namedValue(name1, value1) + namedValue(name2, value2);
    if (!reason.empty())
        message += ", reason:\n" + reason;
}

TMyException::~TMyException() = default;
