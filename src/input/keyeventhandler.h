#pragma once

#include <QObject>

#include <memory>

namespace marok::input {

class TKeyboardStatusStorage;

// Installed application-wide while the movement keys act: hands every key press and release
// to the keyboard status storage and never consumes one.
class TKeyEventHandler : public QObject
{
    Q_OBJECT

public:
    explicit TKeyEventHandler(std::shared_ptr<TKeyboardStatusStorage> pStatusStorage, QObject* pParent = nullptr);
    ~TKeyEventHandler() override;

    const std::shared_ptr<TKeyboardStatusStorage>& getStatusStorage() const { return m_pStatusStorage; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    std::shared_ptr<TKeyboardStatusStorage> m_pStatusStorage;
};

}  // namespace marok::input
