#include "client/translatorholder.h"

#include "shared/product/marokfilesystemhelper.h"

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
    // The file name is complete: null delimiters and suffix would make Qt try "<name>.qm" and
    // shortened names ("client") as well, so both are empty, not null.
    const bool loaded = m_pTranslator->load(m_pFileSystemHelper->getTranslationFileName(),
                                            m_pFileSystemHelper->getApplicationDirectoryPath(), QStringLiteral(""),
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
