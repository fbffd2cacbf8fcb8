#pragma once

#include <QString>

namespace marok::gamewindow {

struct TLenshelpText
{
    QString caption;
    QString content;
};

// The translated help of a kind of map object; false for a kind without help.
bool findLenshelpText(int objectKind, TLenshelpText& text);

}  // namespace marok::gamewindow
