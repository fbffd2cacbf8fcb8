/*
 * Turns option values into list rows and localized texts, with a fallback for unknown ones.
 */
#include "gamewindow/options/optiontextlist.h"

namespace marok::config {

int textListIndexOf(const QStringList& list, const QString& text)
{
    const int index = list.indexOf(text);
    // indexOf gives -1 for a missing text, which becomes row 0, even for an empty list.
    return index < 0 ? 0 : index;
}

QString colorizeLootStyleText(int style)
{
    switch (style) {
    case 0:
        return qtTrId("colorizelootstyle_none");
    case 1:
        return qtTrId("colorizelootstyle_normal");
    case 2:
        return qtTrId("colorizelootstyle_compact");
    default:
        return qtTrId("dummy_unknown");
    }
}

}  // namespace marok::config
