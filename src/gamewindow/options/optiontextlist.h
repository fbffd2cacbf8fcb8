#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

namespace marok::config {

// The pages show some values as a list of localized texts and an index into it. The texts are
// compared rather than the values, so a value the list does not offer (a renderer this machine
// lacks) reads as the first row.
int textListIndexOf(const QStringList& list, const QString& text);

// The value at `position` of the list: the one whose text is that row's. The first value (the
// "none" or automatic choice) when the position is outside the list or no value has that text.
template <typename TValue>
TValue textListValueAt(const QStringList& list, uint position, const QList<TValue>& values,
                       const std::function<QString(TValue)>& textOf, TValue fallback)
{
    if (position >= static_cast<uint>(list.size()))
        return fallback;
    for (const TValue& value : values)
        if (textOf(value) == list.at(static_cast<int>(position)))
            return value;
    return fallback;
}

// "colorizelootstyle_none", "_normal", "_compact" for 0 to 2; "dummy_unknown" otherwise.
QString colorizeLootStyleText(int style);

}  // namespace marok::config
