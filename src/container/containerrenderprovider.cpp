#include "container/containerrenderprovider.h"

namespace marok::container {

TContainerRenderProvider::TContainerRenderProvider(
    std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TContainerRenderProvider::~TContainerRenderProvider() = default;

}  // namespace marok::container
