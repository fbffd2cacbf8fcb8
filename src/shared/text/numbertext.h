#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace marok::uihelpers {

// The marker U+009C between the length variants of one label, longest first; Qt Quick text
// items show the longest variant that fits.
extern const QString multiLengthSeparator;

QString multiLengthText(const QStringList& variants);

// A count that fits on a slot: the number below 10000, whole thousands with "k" below 65000,
// "65k+" from there on.
QString shortObjectCountText(quint32 count);

// One percent of amount x price, rounded up, kept between 20 and 100000; a total beyond 64 bits
// gives the highest fee. Here rather than with the other texts because the market's storage
// computes with it too.
quint64 marketFee(quint32 amount, quint64 piecePrice);

}  // namespace marok::uihelpers

namespace marok::shared {

// English grouping ("," every three digits) whatever the application's locale.
QString formatNumberWithThousandSeparators(quint32 value);
QString formatNumberWithThousandSeparators(qint32 value);
QString formatNumberWithThousandSeparators(qint64 value);
QString formatNumberWithThousandSeparators(quint64 value);
QString formatNumberWithThousandSeparators(double value, int decimals = 0);

// Four variants of a count: grouped, plain, thousands with "k", millions with "kk".
QString formatCountAsMultiString(quint32 count);

// The version followed by "." and the build number, or the version alone without one.
QString versionWithBuildNumber(const QString& version);

}  // namespace marok::shared
