#pragma once
// Failure messages show Qt values as text. Without these GoogleTest prints a QString as a list
// of 2-byte objects. Forced into every test source by marok_test(); the definitions live in the
// shared test main library.

#include <QtGlobal>

#include <iosfwd>

QT_BEGIN_NAMESPACE
class QByteArray;
class QJsonArray;
class QJsonObject;
class QJsonValue;
class QPoint;
class QRect;
class QSize;
class QString;
class QStringList;
class QUrl;
class QVariant;

void PrintTo(const QString& value, std::ostream* pStream);
void PrintTo(const QByteArray& value, std::ostream* pStream);
void PrintTo(const QStringList& value, std::ostream* pStream);
void PrintTo(const QUrl& value, std::ostream* pStream);
void PrintTo(const QJsonValue& value, std::ostream* pStream);
void PrintTo(const QJsonObject& value, std::ostream* pStream);
void PrintTo(const QJsonArray& value, std::ostream* pStream);
void PrintTo(const QVariant& value, std::ostream* pStream);
void PrintTo(const QPoint& value, std::ostream* pStream);
void PrintTo(const QSize& value, std::ostream* pStream);
void PrintTo(const QRect& value, std::ostream* pStream);
QT_END_NAMESPACE

// A parameterised test's case struct prints as its name in failure messages, not as raw bytes:
// MAROK_PRINT_CASE_AS(TVendorCase, testCase.vendorText) after the struct, in its namespace.
#define MAROK_PRINT_CASE_AS(CaseType, expression)                                                                      \
    [[maybe_unused]] inline void PrintTo(const CaseType& testCase, std::ostream* pStream)                              \
    {                                                                                                                  \
        *pStream << (expression);                                                                                      \
    }
