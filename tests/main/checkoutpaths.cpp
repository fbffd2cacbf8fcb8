/*
 * Prefixes relative paths with two root folders fixed as string literals when this file is
 * compiled.
 */
#include "main/checkoutpaths.h"

namespace marok::test {

QString sourcePath(const QString& relative)
{
    return QStringLiteral(MAROK_SOURCE_ROOT "/") + relative;
}

QString buildPath(const QString& relative)
{
    return QStringLiteral(MAROK_BUILD_ROOT "/") + relative;
}

QString graphicsResourcesFile()
{
    return buildPath(QStringLiteral("bin/graphics_resources.rcc"));
}

}  // namespace marok::test
