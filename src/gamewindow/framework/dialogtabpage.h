#pragma once

#include <QObject>

#include <memory>

namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// One page of a dialog whose pages sit under a tab bar (the cyclopedia, the social dialog, the
// prey, forge, tournament and team-finder dialogs). The dialog owns its pages, hands each the
// primary session and tells the page that becomes current and the one it leaves; a page does
// its requests and rebuilds only while it shows.
class IDialogTabPage : public QObject
{
    Q_OBJECT

public:
    explicit IDialogTabPage(QObject* pParent = nullptr);
    ~IDialogTabPage() override;

    // The new session, possibly empty: the page drops what it connected to the previous one.
    virtual void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) = 0;

public Q_SLOTS:
    // The page became the dialog's current page.
    virtual void showDialogTab() = 0;
    // The page stopped being current, or the dialog closed.
    virtual void hideDialogTab() = 0;
};

}  // namespace marok::gamewindow
