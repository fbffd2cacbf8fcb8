#pragma once

#include "main/testwaits.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace marok::test {

struct TProcessResult
{
    int exitCode = -1;
    bool started = false;
    QByteArray standardOutput;
    QByteArray standardError;
};

// Runs a helper program (python3, openssl, protoc, ...) to completion, feeding it `input`.
TProcessResult runProcess(const QString& program, const QStringList& arguments, const QByteArray& input = {},
                          int timeoutMilliseconds = waitLimitMilliseconds());

// The Python interpreter itself, found once through python3 on the PATH: a wrapper script in
// front of it (a version manager's shim) can cost seconds per start on a loaded machine.
const QString& pythonInterpreter();

// `arguments` for the interpreter, after the options every helper script runs with: -S leaves out
// the site packages and the start-up hooks a machine may install there, which cost more than a
// fixture's own start; the scripts use the standard library only.
QStringList pythonArguments(const QStringList& arguments);

// Runs `script` with python3 -c; the script's standard output is the result.
TProcessResult runPython(const QString& script, const QStringList& arguments = {}, const QByteArray& input = {});

}  // namespace marok::test
