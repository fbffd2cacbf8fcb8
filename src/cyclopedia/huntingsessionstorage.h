#pragma once

#include "shared/clock/nextframeupdatable.h"

#include "config/retainedjsonsection.h"

#include <QObject>

#include <memory>

namespace marok::cyclopedia {
class TProgressStorage;
}

namespace marok::cyclopedia {

// The hunting-session analyser; it reads the experience figures of the progress storage.
class THuntingSessionStorage
    : public marok::config::TRetainedJsonSection
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    explicit THuntingSessionStorage(std::shared_ptr<TProgressStorage> pProgressStorage, QObject* pParent = nullptr);
    ~THuntingSessionStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    std::shared_ptr<TProgressStorage> getProgressStorage() const { return m_pProgressStorage; }

private:
    std::shared_ptr<TProgressStorage> m_pProgressStorage;
};

}  // namespace marok::cyclopedia
