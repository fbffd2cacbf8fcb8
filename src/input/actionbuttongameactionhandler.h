#pragma once

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::gameactions {
class IGameAction;
class TGameActionActionButtonTriggered;
}  // namespace marok::gameactions

namespace marok::input {

class ISpellWordsLookup;
class TKeyboardShortcutHandler;

// Turns a pressed action-bar button into the game action the current hotkey set assigns to it.
class TActionButtonGameActionHandler : public QObject
{
    Q_OBJECT

public:
    // The spell lookup is the client's spell storage and outlives the handler; the spell data
    // lives above the input, so the handler sees it only through the lookup.
    TActionButtonGameActionHandler(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                   std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler,
                                   const ISpellWordsLookup* pSpellWordsLookup, QObject* pParent = nullptr);
    ~TActionButtonGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    virtual void handleActionButtonTriggeredGameAction(
        std::shared_ptr<marok::gameactions::TGameActionActionButtonTriggered> pGameAction);

private:
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<TKeyboardShortcutHandler> m_pKeyboardShortcutHandler;
    const ISpellWordsLookup* m_pSpellWordsLookup;
};

}  // namespace marok::input
