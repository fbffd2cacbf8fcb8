#pragma once

#include <QObject>

#include <memory>

namespace marok::shared {
class TMarokFileSystemHelper;
}

namespace marok::sound {

class TSoundMetadataManager;

// Loads the sound files the metadata names. It loads none yet.
class TSoundManager : public QObject
{
    Q_OBJECT

public:
    TSoundManager(std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper,
                  std::shared_ptr<TSoundMetadataManager> pMetadataManager, QObject* pParent = nullptr);
    ~TSoundManager() override;

private:
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
};

}  // namespace marok::sound
