#pragma once

#include <QTranslator>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::client {

// Owns the application's current translator; whatever it replaces or drops is removed from
// the application before it is deleted.
class TTranslatorHolder
{
public:
    explicit TTranslatorHolder(std::shared_ptr<shared::TMarokFileSystemHelper> fileSystemHelper);
    ~TTranslatorHolder();
    TTranslatorHolder(const TTranslatorHolder&) = delete;
    TTranslatorHolder& operator=(const TTranslatorHolder&) = delete;

    // Replaces the translator with one loaded from the product's translation file; false (with
    // the warning "Loading of translations failed!") when it cannot be loaded or installed.
    bool loadTranslation();

private:
    void removeTranslator();

    std::shared_ptr<shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::unique_ptr<QTranslator> m_pTranslator;
};

}  // namespace marok::client
