/*
 * Lets C++ tests take their expected bytes from the Python codec: a prelude is put before the
 * caller's code, Python runs it, and the marked output lines are turned back into byte arrays.
 */
#include "gamecodecreference.h"

#include "main/checkoutpaths.h"
#include "main/testsupport.h"

#include <gtest/gtest.h>

namespace marok::test {

QString gameserverFixturesDir()
{
    return marok::test::sourcePath(QStringLiteral("tests/fixtures/gameserver"));
}

QList<QByteArray> referenceBytes(const QString& body)
{
    // out() prints a mark and hex, for example "=6f6b" for b'ok', so other output of the script is
    // passed over below. The body is joined on directly and must therefore start without
    // indentation.
    const QString script = QStringLiteral("import sys, struct, zlib\n"
                                          "sys.path.insert(0, sys.argv[1])\n"
                                          "import gamecodec as g\n"
                                          "def out(b): print('=' + bytes(b).hex())\n")
        + body;
    const auto result = runPython(script, {gameserverFixturesDir()});
    // A failing script marks the test as failed but does not stop it; the values printed before
    // the error are still returned, so callers check the size.
    EXPECT_EQ(result.exitCode, 0) << result.standardError.toStdString();
    QList<QByteArray> values;
    for (const QByteArray& line : result.standardOutput.split('\n'))
        if (line.startsWith('='))
            values << QByteArray::fromHex(line.mid(1));
    return values;
}

}  // namespace marok::test
