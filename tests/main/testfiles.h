#pragma once

#include <QByteArray>
#include <QString>

#include <string>

namespace marok::test {

// Writes `bytes` to `path`, making the missing parent directories; a file that cannot be
// written fails the running test.
void writeBytes(const QString& path, const QByteArray& bytes);

// The content of the file at `path`; empty when it cannot be read.
QByteArray readBytes(const QString& path);

// The text of the `Exception` that `action` throws, or "<no exception>", so that a test
// compares the whole message in one expectation.
template <typename Exception, typename Action>
std::string thrownText(Action action)
{
    try {
        action();
    } catch (const Exception& error) {
        return error.what();
    }
    return "<no exception>";
}

}  // namespace marok::test
