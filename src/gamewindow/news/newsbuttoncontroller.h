#pragma once

#include "gamewindow/sidebar/sidebarbuttoncontroller.h"
#include "shared/highlighttimer.h"

namespace marok::gamewindow {

// The button bar's news button. The server's news announcement lights it for ten minutes and
// remembers the announced news type; a click opens the news dialog on that type (0: the
// dialog's own choice) and ends the light. An announcement that is not a mere notification
// opens the dialog at once and leaves the light on.
class TNewsButtonController : public TSidebarButtonController
{
    Q_OBJECT

public:
    static constexpr int HIGHLIGHT_MILLISECONDS = 600000;

    TNewsButtonController();
    ~TNewsButtonController() override;

    bool isHighlighted() const override { return m_highlightTimer.isHighlighted(); }
    int storedNewsType() const { return m_newsType; }
    ::shared::THighlightTimer& highlightTimer() { return m_highlightTimer; }

public Q_SLOTS:
    void onOpenNewsButtonClicked();
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    void onShowGameNewsMessage(int NewsType, bool NotificationOnly);
    void onHighlightNewsButtonEnds();

private:
    // Opens the dialog on the stored type, which is then used up.
    void publishOpenNewsDialog();

    ::shared::THighlightTimer m_highlightTimer{HIGHLIGHT_MILLISECONDS};
    int m_newsType = 0;
};

}  // namespace marok::gamewindow
