#pragma once

#include <QObject>

#include <memory>
#include <optional>

namespace shared {
class IClockService;
}

namespace marok::news {

// The news the player has seen and may see. So far it holds only the account's returner state,
// whose change invalidates the stored news.
class TNewsStorage : public QObject
{
    Q_OBJECT

public:
    explicit TNewsStorage(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TNewsStorage() override;

    // The first call and calls with unchanged values only store; a change also drops the
    // stored news and signals `contentsChanged`.
    virtual void setReturnerState(bool isReturner, bool showRewardNews);
    bool isReturner() const { return m_ReturnerState && m_ReturnerState->isReturner; }
    bool showRewardNews() const { return m_ReturnerState && m_ReturnerState->showRewardNews; }

Q_SIGNALS:
    void contentsChanged();

private:
    struct TReturnerState
    {
        bool isReturner = false;
        bool showRewardNews = false;
    };

    std::shared_ptr<::shared::IClockService> m_pClock;
    std::optional<TReturnerState> m_ReturnerState;
};

}  // namespace marok::news
