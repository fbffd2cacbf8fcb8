/*
 * Splits the text at spaces, raises each part's first character and joins the parts again; empty
 * parts are kept so that repeated, leading and trailing spaces survive.
 */
#include "shared/text/wordtext.h"

#include <QStringList>

namespace marok::uihelpers {

QString capitalizeWords(const QString& text)
{
    if (text.isEmpty())
        return QString();
    QStringList parts = text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (QString& part : parts) {
        if (!part.isEmpty())
            part[0] = part[0].toUpper();
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace marok::uihelpers
