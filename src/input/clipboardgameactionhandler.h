#pragma once

#include <QObject>

#include <memory>

namespace shared {
class TClipboardHelper;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::shared {
class TMarokUrlTools;
}

namespace marok::gameactions {
class IGameAction;
class TGameActionCopyTextToClipboard;
}  // namespace marok::gameactions

namespace marok::input {

// Puts the texts of copy actions on the system clipboard. While the link warning is on, a text
// that looks like it holds a web link is not copied but first put to the player, whose consent
// comes back as a trusted copy.
class TClipboardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TClipboardGameActionHandler(std::shared_ptr<::shared::TClipboardHelper> pClipboardHelper,
                                std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                std::shared_ptr<marok::shared::TMarokUrlTools> pUrlTools, QObject* pParent = nullptr);
    ~TClipboardGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void handleCopyTextToClipboardGameAction(
        std::shared_ptr<marok::gameactions::TGameActionCopyTextToClipboard> pGameAction);
    void handleCopyTrustedTextToClipboardGameAction(
        std::shared_ptr<marok::gameactions::TGameActionCopyTextToClipboard> pGameAction);

private:
    bool needsConfirmation(const QString& text) const;

    std::shared_ptr<::shared::TClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::shared::TMarokUrlTools> m_pUrlTools;
};

}  // namespace marok::input
