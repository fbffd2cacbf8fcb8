#pragma once

#include <QObject>

#include <memory>

namespace marok::input {
class IGameAction;
}

namespace marok::tutorial {

class TSessiondumpHintBase;
class TSessiondumpHints;

// Knows which hint of the document is current, keeps the hints in step with a skip of the
// playback, and hands every routed action to the current condition hint.
class TSessiondumpHintsProcessor : public QObject
{
    Q_OBJECT

public:
    explicit TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints, QObject* pParent = nullptr);
    ~TSessiondumpHintsProcessor() override;

    // The current hint becomes the document's first pending one.
    void updateHints();
    std::shared_ptr<TSessiondumpHintBase> getCurrentHint() const { return m_pCurrentHint; }

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<TSessiondumpHintBase> m_pCurrentHint;
};

}  // namespace marok::tutorial
