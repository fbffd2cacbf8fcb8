#include "client/translatorholder.h"

#include "shared/product/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QtDebug>

namespace marok::client {

const QString BUILT_IN_TRANSLATION_PATH = QStringLiteral(":/translations/client.en");

TTranslatorHolder::TTranslatorHolder(std::shared_ptr<shared::TMarokFileSystemHelper> fileSystemHelper)
    : m_pFileSystemHelper(std::move(fileSystemHelper))
{
}

TTranslatorHolder::~TTranslatorHolder()
{
    removeTranslator();
}

bool TTranslatorHolder::loadTranslation()
{
    return loadTranslationFrom(QDir(m_pFileSystemHelper->getApplicationDirectoryPath())
                                   .filePath(m_pFileSystemHelper->getTranslationFileName()));
}

bool TTranslatorHolder::loadTranslationFrom(const QString& path)
{
    if (installFrom(path))
        return true;
    // Raw text ids on screen help nobody: the English texts built in are always there.
    qWarning().noquote()
        << QStringLiteral("Loading of translations failed! Could not read '%1'; the built-in English texts are used")
               .arg(path);
    if (installFrom(BUILT_IN_TRANSLATION_PATH))
        return false;
    qCritical().noquote() << "The built-in English texts" << BUILT_IN_TRANSLATION_PATH << "could not be loaded either";
    return false;
}

bool TTranslatorHolder::installFrom(const QString& path)
{
    removeTranslator();
    m_pTranslator = std::make_unique<QTranslator>();
    // The file name is complete: null delimiters and suffix would make Qt try "<name>.qm" and
    // shortened names ("client") as well, so both are empty, not null.
    const QFileInfo file(path);
    if (m_pTranslator->load(file.fileName(), file.path(), QStringLiteral(""), QStringLiteral(""))
        && QCoreApplication::installTranslator(m_pTranslator.get()))
        return true;
    m_pTranslator.reset();
    return false;
}

void TTranslatorHolder::removeTranslator()
{
    if (m_pTranslator != nullptr)
        QCoreApplication::removeTranslator(m_pTranslator.get());
    m_pTranslator.reset();
}

}  // namespace marok::client
