/*
 * Answers each request for a path with a modal Qt file dialog that has no parent window. The
 * chosen path is returned as it comes, and a cancelled dialog gives a null string, so callers must
 * check for an empty result.
 */
#include "client/systemfilechooser.h"

#include <QFileDialog>
#include <QStandardPaths>

namespace marok::client {

namespace {

QString documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The translated filter with the catch-all filter after it.
QString filterWithAllFiles(const QString& filter)
{
    // Qt separates filters by ";;", so "Images (*.png)" stays the first choice and the catch-all
    // entry becomes the second.
    return filter + QStringLiteral(";;") + qtTrId("optionsmenu_file_selection_all");
}

}  // namespace

QString TSystemFileChooser::chooseFileToOpen(const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(nullptr, caption, documentsFolder(), filterWithAllFiles(filter));
}

QString TSystemFileChooser::chooseDirectory(const QString& caption)
{
    return QFileDialog::getExistingDirectory(nullptr, caption, documentsFolder(), QFileDialog::ShowDirsOnly);
}

QString TSystemFileChooser::chooseFileToSave(const QString& caption, const QString& filter)
{
    return QFileDialog::getSaveFileName(nullptr, caption, documentsFolder(), filterWithAllFiles(filter));
}

}  // namespace marok::client
