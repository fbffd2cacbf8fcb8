#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace marok::minimap {

// How QML-created minimap items find the static map data: the root-context property
// "MinimapManager". It stands with the cyclopedia, whose static map data it hands out. Owned by a
// shared pointer that it can hand out of itself.
class TMinimapManager
    : public QObject
    , public std::enable_shared_from_this<TMinimapManager>
{
    Q_OBJECT

public:
    explicit TMinimapManager(std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> pStaticDataStorage,
                             QObject* pParent = nullptr);
    ~TMinimapManager() override;

    std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> getCyclopediaMapStaticDataStorage() const
    {
        return m_pStaticDataStorage;
    }

private:
    const std::shared_ptr<cyclopedia::TCyclopediaMapStaticDataStorage> m_pStaticDataStorage;
};

}  // namespace marok::minimap
