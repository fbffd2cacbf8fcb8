#pragma once

#include "game/sessiondumpgamesession.h"

#include <memory>

namespace marok::effects {
class TEffectGameActionHandler;
}
namespace marok::protobuf::protocol {
class GameserverMessagePlayerDataBasic;
}
namespace marok::tutorial {
class TSessiondumpHints;
class TSessiondumpHintsProcessor;
class TTutorialHintsFetcher;
class TTutorialProgressUploader;
class TTutorialSessiondumpGameActionHandler;
}  // namespace marok::tutorial

namespace marok::game {

class TTutorialSessiondumpGameSessionMetaInfo;

// The tutorial: a session-dump playback that switches the tutorial mode of the user interface on
// at its start and off at its end, puts the tutorial markers on the map, shows the player's own
// character name on the recorded player, and ends as a session ends when the dump is played
// through. It loads the settings of character 0, not those of the player's character.
class TTutorialSessiondumpGameSession : public TSessiondumpGameSession
{
    Q_OBJECT

public:
    using TSessiondumpGameSession::TSessiondumpGameSession;
    ~TTutorialSessiondumpGameSession() override;

    // The session-dump initialize, then the tutorial's own meta information (std::invalid_argument
    // "wrong type of TGameSessionMetaInfo submitted" for another kind, after the session-dump part
    // has been built).
    void initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo) override;
    // The session-dump start, then tutorial mode on.
    void start() override;

    std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> getTutorialMetaInfo() const { return m_pTutorialMetaInfo; }

public Q_SLOTS:
    // The end of the dump ends the session.
    void onSessiondumpFinished() override;
    // The recorded player creature takes the player's character name; nothing while it does not
    // exist yet.
    virtual void onPlayerDataBasicReceived(const marok::protobuf::protocol::GameserverMessagePlayerDataBasic& Message);
    // Tutorial mode off, once, if start switched it on.
    virtual void onDisconnected();

protected:
    // The base handlers, then the tutorial marker handler on the session's router.
    void createGameActionHandlers() override;
    // Held at 0 until the hints document is built or has failed; then the hints processor's
    // step, or free play without hints.
    void processPlayback() override;
    // The progress uploader and the tutorial's action handler, both ways on the router, and the
    // fetch of the hints document.
    virtual void setUpTutorial();
    virtual void onHintsAvailable(std::shared_ptr<marok::tutorial::TSessiondumpHints> pHints);
    virtual void onHintsFailed();

    std::shared_ptr<TTutorialSessiondumpGameSessionMetaInfo> m_pTutorialMetaInfo;
    std::shared_ptr<marok::effects::TEffectGameActionHandler> m_pEffectGameActionHandler;

    std::shared_ptr<marok::tutorial::TTutorialProgressUploader> m_pProgressUploader;
    std::shared_ptr<marok::tutorial::TTutorialSessiondumpGameActionHandler> m_pTutorialGameActionHandler;
    std::shared_ptr<marok::tutorial::TTutorialHintsFetcher> m_pHintsFetcher;
    std::shared_ptr<marok::tutorial::TSessiondumpHints> m_pHints;
    std::shared_ptr<marok::tutorial::TSessiondumpHintsProcessor> m_pHintsProcessor;
    bool m_hintsResolved = false;

private:
    void publishTutorialModeEnabled(bool enabled);

    bool m_tutorialModeEnabled = false;
};

}  // namespace marok::game
