#pragma once

#include <QObject>

namespace marok::input {

// The chat mode as the input sees it. The chat mode manager lives with the chat, which builds
// on the input, so it offers its mode through this base class.
class IChatModeSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IChatModeSource() override = default;

    // 0 off (keys drive the character); any other mode routes keys to the chat input.
    virtual int getChatMode() const = 0;

Q_SIGNALS:
    void chatModeChanged();
};

}  // namespace marok::input
