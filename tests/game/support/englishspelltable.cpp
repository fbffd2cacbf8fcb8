/*
 * Has the spell table built while the English translator is installed, then judges from one entry
 * whether the texts took.
 */
#include "englishspelltable.h"

#include "game/spelltable.h"
#include "main/checkoutpaths.h"

#include <QCoreApplication>
#include <QTranslator>

namespace marok::test {

bool buildSpellTableInEnglish()
{
    QTranslator english;
    if (!english.load(buildPath(QStringLiteral("bin/client.en"))))
        return false;
    QCoreApplication::installTranslator(&english);
    // This access has to fall between installing and removing the translator.
    const game::TSpellInfo& first = game::getStaticSpellInfoMap().begin()->second;
    QCoreApplication::removeTranslator(&english);
    // A name equal to its text id was never translated.
    return first.name != game::spellNameTextId(first.formula);
}

void TEnglishSpellTableEnvironment::SetUp()
{
    ASSERT_TRUE(buildSpellTableInEnglish()) << "build the client's translation first";
}

}  // namespace marok::test
