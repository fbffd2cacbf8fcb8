#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace marok::test {

// The web browsers of a machine as a test wants them, for as long as the object lives: PATH names
// only a folder of its own, holding each given program as a script that writes its arguments to
// "<program>.arguments" beside it and ends with the given exit code, and DEFAULT_BROWSER and
// BROWSER are unset or hold what the test gives. The environment before comes back at the end.
class TScopedWebBrowsers
{
public:
    explicit TScopedWebBrowsers(const std::map<QString, int>& programs, const QByteArray& browserVariable = {});
    ~TScopedWebBrowsers();
    TScopedWebBrowsers(const TScopedWebBrowsers&) = delete;
    TScopedWebBrowsers& operator=(const TScopedWebBrowsers&) = delete;

    bool isValid() const { return m_valid; }
    // The arguments the program was last started with, one a line; empty when it never ran.
    QStringList arguments(const QString& program) const;

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_previous;
};

}  // namespace marok::test
