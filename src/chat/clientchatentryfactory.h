#pragma once

#include <QObject>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::chat {

// Makes the chat lines the client writes itself (closed channels, channel introductions),
// stamped with the session clock.
class TClientChatEntryFactory : public QObject
{
    Q_OBJECT

public:
    explicit TClientChatEntryFactory(std::shared_ptr<::shared::IClockService> pClockService,
                                     QObject* pParent = nullptr);
    ~TClientChatEntryFactory() override;

    std::shared_ptr<::shared::IClockService> getClockService() const { return m_pClockService; }

private:
    std::shared_ptr<::shared::IClockService> m_pClockService;
};

}  // namespace marok::chat
