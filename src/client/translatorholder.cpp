#include "client/translatorholder.h"

#include "shared/marokfilesystemhelper.h"

#include <QCoreApplication>
#include <QtDebug>

namespace marok::client {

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
    removeTranslator();
    m_pTranslator = std::make_unique<QTranslator>();
    // The file name is complete: an empty suffix would still make Qt try "<name>.qm" first.
    const bool loaded = m_pTranslator->load(m_pFileSystemHelper->getTranslationFileName(),
                                            m_pFileSystemHelper->getApplicationDirectoryPath(), QString(),
                                            QStringLiteral(""));
    if (loaded && QCoreApplication::installTranslator(m_pTranslator.get()))
        return true;
    qWarning() << "Loading of translations failed!";
    return false;
}

void TTranslatorHolder::removeTranslator()
{
    if (m_pTranslator != nullptr)
        QCoreApplication::removeTranslator(m_pTranslator.get());
    m_pTranslator.reset();
}

}  // namespace marok::client
