#pragma once

#include "sound/soundasset.h"

#include <QString>

#include <functional>
#include <memory>

namespace marok::sound {
class TSoundPlayerManager;
}

namespace marok::soundprobe {

// One looping active sound player cross-fading from A to B over 2000 ms in 100 steps, on a
// synthetic time that advances 30 ms per step: A is set pending before the update at 0, B
// after the update at 3000. Each step prints "t=<t> <current> <previous>" (each "<id>:<fade>"
// or "-"); the step that releases A's player ends the run with "finished t=<t>".
class TCrossfadeProbe
{
public:
    static constexpr qint64 STEP_MILLISECONDS = 30;
    static constexpr qint64 SWITCH_MILLISECONDS = 3000;

    TCrossfadeProbe(std::shared_ptr<marok::sound::TSoundPlayerManager> pPlayerManager,
                    std::function<void(const QString&)> Print);

    // 0 when the fade-out finished after A had played, 1 when A never reached Playing or the
    // run did not finish. `BeforeStep` runs before each step (a real-time run waits there),
    // `AfterFade` after the last one, while B still plays.
    int run(const marok::sound::TSoundAsset& A, const marok::sound::TSoundAsset& B,
            const std::function<void(qint64)>& BeforeStep = {}, const std::function<void()>& AfterFade = {});

private:
    std::shared_ptr<marok::sound::TSoundPlayerManager> m_pPlayerManager;
    std::function<void(const QString&)> m_print;
};

}  // namespace marok::soundprobe
