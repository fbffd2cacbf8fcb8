#pragma once

namespace marok::worldmap {

// The game actions offered for a map field. Reporting a map bug is offered only where the
// server allows bug reports, so it keeps the session's can-report-bugs flag.
class TWorldMapGameActionProvider
{
public:
    TWorldMapGameActionProvider();
    virtual ~TWorldMapGameActionProvider();

    virtual void setCanReportBugs(bool canReportBugs);
    bool getCanReportBugs() const { return m_canReportBugs; }

private:
    bool m_canReportBugs = false;
};

}  // namespace marok::worldmap
