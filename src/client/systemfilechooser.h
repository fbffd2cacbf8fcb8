#pragma once

#include "gamewindow/options/optionsfilechooser.h"

namespace marok::client {

// The system's file dialogs, starting in the user's documents folder.
class TSystemFileChooser : public gamewindow::IOptionsFileChooser
{
public:
    QString chooseFileToOpen(const QString& caption, const QString& filter) override;
    QString chooseDirectory(const QString& caption) override;
    QString chooseFileToSave(const QString& caption, const QString& filter) override;
};

}  // namespace marok::client
