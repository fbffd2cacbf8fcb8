/*
 * Loads one JSON file from the source tree and reports trouble as a non-fatal test failure, so the
 * caller carries on with an empty object.
 */
#include "samplecatalogue.h"

#include "main/checkoutpaths.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>

#include <gtest/gtest.h>

namespace marok::test {

QJsonObject readSampleCatalogue(const QString& fileName)
{
    const QString path = sourcePath(QStringLiteral("tests/fixtures/gameserver/catalogue/") + fileName);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "sample catalogue not readable: " << path.toStdString();
        return {};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Also catches valid JSON whose top level is an array, in which case the parser's text reports
    // no error.
    if (!document.isObject()) {
        ADD_FAILURE() << "sample catalogue " << path.toStdString() << ": " << error.errorString().toStdString();
        return {};
    }
    return document.object();
}

}  // namespace marok::test
