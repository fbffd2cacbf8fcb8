#pragma once

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::chat {

// The client's lists of ignored and white-listed names; one for the whole run, lent to the
// primary session. Filtering and keeping the lists are not modelled yet.
class TWhiteBlacklist
{
public:
    explicit TWhiteBlacklist(std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    virtual ~TWhiteBlacklist();

    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

private:
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::chat
