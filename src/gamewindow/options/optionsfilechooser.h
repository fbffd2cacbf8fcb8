#pragma once

#include <QString>

namespace marok::gamewindow {

// Where the options dialog asks the player for a file or folder: the system's dialogs in the
// client, a double in tests. Each chooser starts in the documents folder; an empty path means
// the player cancelled.
class IOptionsFileChooser
{
public:
    virtual ~IOptionsFileChooser() = default;

    virtual QString chooseFileToOpen(const QString& caption, const QString& filter) = 0;
    virtual QString chooseDirectory(const QString& caption) = 0;
    virtual QString chooseFileToSave(const QString& caption, const QString& filter) = 0;
};

}  // namespace marok::gamewindow
