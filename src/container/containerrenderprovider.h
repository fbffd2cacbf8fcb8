#pragma once

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::container {

class TContainerStorage;

// Builds the slot records and window data of the open containers.
class TContainerRenderProvider
{
public:
    TContainerRenderProvider(std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
                             std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    virtual ~TContainerRenderProvider();

    std::shared_ptr<marok::container::TContainerStorage> getContainerStorage() const { return m_pContainerStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

private:
    std::shared_ptr<marok::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::container
