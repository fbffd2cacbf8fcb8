#pragma once

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::assets {

// Knows where the asset files lie and opens them. The file operations join this class when
// the asset loading is built.
class TAssetFileSystemHelper
{
public:
    explicit TAssetFileSystemHelper(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper);
    virtual ~TAssetFileSystemHelper();

    std::shared_ptr<marok::shared::TMarokFileSystemHelper> getFileSystemHelper() const { return m_pFileSystemHelper; }

private:
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
};

}  // namespace marok::assets
