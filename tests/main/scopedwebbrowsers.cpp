/*
 * Builds a temporary folder of recording shell scripts and makes it the whole of PATH, so that a
 * lookup by name finds only them. The constructor saves the three variables before it changes
 * them, and the destructor walks that saved list to put them back. In between, arguments() reads
 * the file a script left beside itself.
 */
#include "main/scopedwebbrowsers.h"

#include <QFile>

namespace marok::test {

namespace {

void setOrUnset(const char* name, const QByteArray& value)
{
    if (value.isEmpty())
        qunsetenv(name);
    else
        qputenv(name, value);
}

}  // namespace

TScopedWebBrowsers::TScopedWebBrowsers(const std::map<QString, int>& programs, const QByteArray& browserVariable)
{
    // nullopt marks a variable that was unset, as distinct from one set to an empty value.
    for (const char* name : {"PATH", "DEFAULT_BROWSER", "BROWSER"})
        m_previous.emplace_back(
            name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
    m_valid = m_folder.isValid();
    // One failure keeps m_valid false, and the && then skips writing the remaining scripts.
    for (const auto& [program, exitCode] : programs) {
        QFile script(m_folder.filePath(program));
        // printf, not echo: an argument that starts with a dash stays an argument.
        m_valid = m_valid && script.open(QIODevice::WriteOnly)
            && script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.arguments\"\nexit %1\n")
                                .arg(exitCode)
                                .toUtf8())
                > 0;
        script.close();
        m_valid = m_valid
            && script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    qputenv("PATH", QFile::encodeName(m_folder.path()));
    qunsetenv("DEFAULT_BROWSER");
    setOrUnset("BROWSER", browserVariable);
}

TScopedWebBrowsers::~TScopedWebBrowsers()
{
    for (const auto& [name, value] : m_previous) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

QStringList TScopedWebBrowsers::arguments(const QString& program) const
{
    QFile file(m_folder.filePath(program + QStringLiteral(".arguments")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace marok::test
