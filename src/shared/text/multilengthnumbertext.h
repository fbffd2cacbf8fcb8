#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::shared {

// A number as a multi-length text: the whole number with English thousand separators, then for
// each power of a thousand it reaches the quotient followed by " k" and by "k" (" kk", "kk" and
// so on), all joined by the multi-length separator. The 32-bit forms stop at "kkk", the others at
// "kkkkkk". A plus sign is written before positive numbers only when asked for; integer
// quotients are truncated toward zero, the double's are rounded.
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(quint32 number);
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint32 number,
                                                                            bool withPlusForPositiveValues = false);
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(quint64 number);
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(qint64 number,
                                                                            bool withPlusForPositiveValues = false);
QString formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(double number);
// The double's form under the name the analysers know it by.
inline QString formatFractionalNumberAsMultiString(double number)
{
    return formatNumberWithThousandSeparatorsAndThousandShortcutsAsMultiString(number);
}

}  // namespace marok::shared
