#include "shared/product/marokurltools.h"

#include <QRegularExpression>
#include <QStringList>

namespace marok::shared {

namespace {

// Inside the brackets +-_ is the range from "+" to "_", which takes in the digits, the comma,
// "<", ">", "@" and the capital letters too.
const QRegularExpression& disallowedCharacter()
{
    static const QRegularExpression pattern(QStringLiteral("[^a-zA-Z0-9$+-_.;:/?&=]"));
    return pattern;
}

// Unicode properties: letters and digits of every script are word characters.
const QRegularExpression& wordBoundary()
{
    static const QRegularExpression pattern(QStringLiteral("\\b"), QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

const QRegularExpression& itemWeight()
{
    static const QRegularExpression pattern(QStringLiteral("[0-9]+\\.[0-9]{2} oz"));
    return pattern;
}

const QRegularExpression& dottedRun()
{
    static const QRegularExpression pattern(QStringLiteral("\\S+\\.\\S+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}

}  // namespace

bool TMarokUrlTools::containsDisallowedCharacters(const QString& text) const
{
    return text.contains(disallowedCharacter());
}

bool TMarokUrlTools::containsLinkCandidate(const QString& text) const
{
    // Both a weight and a candidate hold a dot; most chat lines hold none, and each line asks.
    if (!text.contains(QLatin1Char('.')))
        return false;
    QString withoutWeights = text;
    withoutWeights.replace(itemWeight(), QStringLiteral(" weight "));
    return withoutWeights.contains(dottedRun());
}

void TMarokUrlTools::replaceDisallowedCharacters(QString& text) const
{
    text.replace(disallowedCharacter(), QStringLiteral("?"));
}

QString TMarokUrlTools::sanitizeLinks(const QString& text) const
{
    if (!containsLinkCandidate(text))
        return text;
    const QStringList parts = text.split(wordBoundary());
    QStringList result{parts.value(0)};
    for (int index = 1; index < parts.size(); ++index) {
        if (parts[index] != QLatin1String(".")) {
            result.append(parts[index]);
            continue;
        }
        result.last().append(QLatin1Char('.'));
        if (index + 1 < parts.size()) {
            result.last().append(parts[index + 1]);
            ++index;
            replaceDisallowedCharacters(result.last());
        }
    }
    return result.join(QString());
}

}  // namespace marok::shared
