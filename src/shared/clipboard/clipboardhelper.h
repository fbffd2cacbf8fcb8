#pragma once

#include <QString>

namespace shared {

// The system clipboard's text, through one object that the client makes and shares.
class TClipboardHelper
{
public:
    virtual ~TClipboardHelper();

    // Does nothing without a GUI application object.
    virtual void setText(const QString& text);
    // Empty without a GUI application object.
    virtual QString text() const;
};

}  // namespace shared
