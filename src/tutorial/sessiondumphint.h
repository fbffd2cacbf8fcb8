#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::tutorial {

using TGameActions = std::vector<std::shared_ptr<marok::gameactions::IGameAction>>;

// One scripted point of the tutorial: at its time in playback it has game actions to publish.
// A hint is pending until it is done; done is never cleared.
class TSessiondumpHintBase
{
public:
    enum EKind : qint32 {
        Condition = 1,
        SkipTo = 2,
        SwitchChannel = 3,
        TutorialProgress = 4,
    };

    explicit TSessiondumpHintBase(EKind kind);
    virtual ~TSessiondumpHintBase();

    virtual qint32 getType() const;
    virtual qint64 getTimestamp() const;
    virtual void setTimestamp(qint64 timestamp);
    virtual bool isDone() const;
    virtual void setDone();
    // The actions to publish now; what a hint returns depends on how far it has got.
    virtual TGameActions takeGameActionsToPublish() = 0;
    // A routed action of the player; only a hint that waits for one acts on it.
    virtual void handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);

private:
    qint64 m_timestamp = 0;
    EKind m_kind;
    bool m_done = false;
};

// A hint that publishes one fixed action once: taking it makes the hint done. The action object
// is shared, not copied, each time it is taken.
class TSessiondumpHintPublishGameAction : public TSessiondumpHintBase
{
public:
    TGameActions takeGameActionsToPublish() override;
    std::shared_ptr<marok::gameactions::IGameAction> getGameAction() const { return m_pGameAction; }

protected:
    TSessiondumpHintPublishGameAction(EKind kind, std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<marok::gameactions::IGameAction> m_pGameAction;
};

// Moves playback to a time (action 214).
class TSessiondumpHintSkipTo : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintSkipTo(qint64 skipToTimestamp);
};

// Selects the server log (channel id 131070) or else the local chat (action 43).
class TSessiondumpHintSwitchChannel : public TSessiondumpHintPublishGameAction
{
public:
    static constexpr int SERVER_LOG_CHANNEL_ID = 131070;
    explicit TSessiondumpHintSwitchChannel(int channelId);
};

// Reports how far the player has got (action 220).
class TSessiondumpHintTutorialProgress : public TSessiondumpHintPublishGameAction
{
public:
    explicit TSessiondumpHintTutorialProgress(QString progress);
};

}  // namespace marok::tutorial
