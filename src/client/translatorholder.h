#pragma once

#include <QTranslator>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::client {

// The English texts compiled into the client, the same as the file beside it.
extern const QString BUILT_IN_TRANSLATION_PATH;

// Owns the application's current translator; whatever it replaces or drops is removed from
// the application before it is deleted.
class TTranslatorHolder
{
public:
    explicit TTranslatorHolder(std::shared_ptr<shared::TMarokFileSystemHelper> fileSystemHelper);
    ~TTranslatorHolder();
    TTranslatorHolder(const TTranslatorHolder&) = delete;
    TTranslatorHolder& operator=(const TTranslatorHolder&) = delete;

    // Replaces the translator with one loaded from the product's translation file. When that
    // file is missing or damaged, the English texts built into the client stand in for it, with
    // a warning that names the file, and the result is false.
    bool loadTranslation();
    bool loadTranslationFrom(const QString& path);

private:
    void removeTranslator();
    bool installFrom(const QString& path);

    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<QTranslator> m_pTranslator;
};

}  // namespace marok::client
