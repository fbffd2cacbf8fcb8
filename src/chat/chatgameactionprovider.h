#pragma once

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::input {
class TGenericChatGameActionProvider;
}

namespace marok::chat {

class TChatChannelStorage;

// The game actions offered for a chat line. Reporting a typo is offered only where the
// server allows bug reports, so it keeps the session's can-report-bugs flag.
class TChatGameActionProvider
{
public:
    TChatGameActionProvider();
    TChatGameActionProvider(
        std::shared_ptr<TChatChannelStorage> pChatChannelStorage,
        std::shared_ptr<marok::input::TGenericChatGameActionProvider> pGenericChatGameActionProvider,
        std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    virtual ~TChatGameActionProvider();

    std::shared_ptr<TChatChannelStorage> getChatChannelStorage() const { return m_pChatChannelStorage; }
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> getGenericChatGameActionProvider() const
    {
        return m_pGenericChatGameActionProvider;
    }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

    void setCanReportBugs(bool canReportBugs) { m_canReportBugs = canReportBugs; }
    bool getCanReportBugs() const { return m_canReportBugs; }

private:
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    bool m_canReportBugs = false;
};

}  // namespace marok::chat
