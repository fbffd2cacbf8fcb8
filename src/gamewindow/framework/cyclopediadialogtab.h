#pragma once

#include "gamewindow/framework/cyclopediadialogcontext.h"
#include "gamewindow/framework/dialogtabpage.h"

#include <memory>
#include <stdexcept>
#include <utility>

namespace marok::gamewindow {

// A tab of the cyclopedia: a dialog page that can hand the frame its page as a context before
// the frame leaves it, and take such a context back when the back button returns to it.
class ICyclopediaDialogTab : public IDialogTabPage
{
    Q_OBJECT

public:
    explicit ICyclopediaDialogTab(QObject* pParent = nullptr);
    ~ICyclopediaDialogTab() override;

    // The tab's own alternative, describing the page as it shows now.
    virtual TCyclopediaDialogContext captureContext() = 0;

public Q_SLOTS:
    // The frame passes back only what this tab captured; another alternative is a fault of the
    // caller, which the tab reports by throwing.
    virtual void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) = 0;
};

// What every cyclopedia tab keeps in the same way: the session it was given, whether it is the
// current tab, and its page as a context of alternative TContext. A tab builds its page on top:
// it overrides what its page does beyond storing, and keeps `m_context` current for the capture.
template <typename TContext>
class TCyclopediaDialogTabBase : public ICyclopediaDialogTab
{
public:
    using ICyclopediaDialogTab::ICyclopediaDialogTab;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override
    {
        m_pGameSession = std::move(pGameSession);
    }
    void showDialogTab() override { m_shown = true; }
    void hideDialogTab() override { m_shown = false; }
    TCyclopediaDialogContext captureContext() override { return m_context; }
    // Another tab's context throws std::invalid_argument.
    void restoreContext(TCyclopediaDialogContext CyclopediaContext) override
    {
        const TContext* pContext = boost::get<TContext>(&CyclopediaContext);
        if (pContext == nullptr)
            throw std::invalid_argument("Invalid cyclopedia context type.");
        m_context = *pContext;
    }

    const std::shared_ptr<marok::game::IGameSession>& gameSession() const { return m_pGameSession; }
    bool isShown() const { return m_shown; }
    const TContext& context() const { return m_context; }

protected:
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    TContext m_context{};
    bool m_shown = false;
};

}  // namespace marok::gamewindow
