#pragma once

namespace marok::chat {

// The game actions offered for a chat line. Reporting a typo is offered only where the
// server allows bug reports, so it keeps the session's can-report-bugs flag.
class TChatGameActionProvider
{
public:
    TChatGameActionProvider();
    virtual ~TChatGameActionProvider();

    void setCanReportBugs(bool canReportBugs) { m_CanReportBugs = canReportBugs; }
    bool getCanReportBugs() const { return m_CanReportBugs; }

private:
    bool m_CanReportBugs = false;
};

}  // namespace marok::chat
