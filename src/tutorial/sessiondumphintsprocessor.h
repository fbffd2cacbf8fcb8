#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::sessiondump {
class TSessiondumpPlayer;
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
    // One tick of the tutorial's playback: holds playback at the next pending hint, publishes
    // the hints that are due (in order, until one waits for the player), lets playback run on
    // when nothing due waits, and plays what is due.
    void processHintStep(marok::sessiondump::TSessiondumpPlayer& player);

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    // Publishes the due hints from the current one on, until one waits for the player.
    void publishDueHints(qint64 now);

    std::shared_ptr<TSessiondumpHints> m_pHints;
    std::shared_ptr<TSessiondumpHintBase> m_pCurrentHint;
    std::weak_ptr<TSessiondumpHintBase> m_pAnnouncedHint;
    // The time of the hints last told current: the hints of one time are told as one.
    qint64 m_announcedTimestamp = -1;
};

}  // namespace marok::tutorial
