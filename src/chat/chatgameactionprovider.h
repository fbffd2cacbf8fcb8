#pragma once

#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::input {
class TGenericChatGameActionProvider;
}

namespace marok::chat {

class TChatChannelIdentifierBase;
class TChatChannelStorage;
struct TChatEntry;

// The candidate game actions of the chat window's context menus: a channel tab and a chat line.
// Every list starts with the context-menu action itself. Reporting a typo is offered only where
// the server allows bug reports, so it keeps the session's can-report-bugs flag. GUI thread only.
class TChatGameActionProvider
{
public:
    // Without storages: the tab menus find no channel and the line menus offer no player actions.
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

    // The actions of a channel tab; without an identifier, the choice of the secondary chat among
    // all open channels, by display name.
    virtual marok::gameactions::TGameActions getChannelGameActions(
        const std::shared_ptr<TChatChannelIdentifierBase>& pIdentifier) const;
    // The actions of one line: richText is the line as shown, visibleChannel the chat view
    // showing it (0 primary, 1 secondary). The own character's lines offer nothing aimed at
    // their author but the recently-traded mark.
    virtual marok::gameactions::TGameActions getChatEntryGameActions(const QString& richText, const TChatEntry& entry,
                                                                     const QString& selectedText,
                                                                     const QString& ownName, bool offerThanks,
                                                                     quint8 visibleChannel) const;

private:
    std::shared_ptr<TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::input::TGenericChatGameActionProvider> m_pGenericChatGameActionProvider;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    bool m_canReportBugs = false;
};

}  // namespace marok::chat
