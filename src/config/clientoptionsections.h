#pragma once

#include <QString>

#include <cstdint>
#include <vector>

namespace marok::config {

// The main window's last placement. The default is the null rectangle: nothing placed yet.
struct TClientWindowOptions
{
    QString screenName;
    int positionX = 0;
    int positionY = 0;
    int width = 0;
    int height = 0;
    bool isMaximized = false;
    bool isBorderless = false;

    bool operator==(const TClientWindowOptions& other) const
    {
        return screenName == other.screenName && positionX == other.positionX && positionY == other.positionY
            && width == other.width && height == other.height && isMaximized == other.isMaximized
            && isBorderless == other.isBorderless;
    }
    bool operator!=(const TClientWindowOptions& other) const { return !(*this == other); }
};

constexpr int CONTROL_BUTTON_COUNT = 25;

// Which control buttons the button bar shows and hides, in display order (ids 0 to 24).
struct TButtonBarOptions
{
    std::vector<int> enabledButtons = allControlButtons();
    std::vector<int> disabledButtons;

    static std::vector<int> allControlButtons()
    {
        std::vector<int> ids;
        for (int id = 0; id < CONTROL_BUTTON_COUNT; ++id) {
            ids.push_back(id);
        }
        return ids;
    }

    bool operator==(const TButtonBarOptions& other) const
    {
        return enabledButtons == other.enabledButtons && disabledButtons == other.disabledButtons;
    }
    bool operator!=(const TButtonBarOptions& other) const { return !(*this == other); }
};

struct TChatOptions
{
    std::vector<uint16_t> openChannels;
    bool chatModeOn = true;
    bool lootChannelOpen = false;

    bool operator==(const TChatOptions& other) const
    {
        return openChannels == other.openChannels && chatModeOn == other.chatModeOn
            && lootChannelOpen == other.lootChannelOpen;
    }
    bool operator!=(const TChatOptions& other) const { return !(*this == other); }
};

struct TWhiteBlacklistOptions
{
    std::vector<QString> blacklistedNames;
    std::vector<QString> whitelistedNames;

    bool operator==(const TWhiteBlacklistOptions& other) const
    {
        return blacklistedNames == other.blacklistedNames && whitelistedNames == other.whitelistedNames;
    }
    bool operator!=(const TWhiteBlacklistOptions& other) const { return !(*this == other); }
};

struct TSurveyInvitationOptions
{
    uint32_t id = 0;
    int status = 2;

    bool operator==(const TSurveyInvitationOptions& other) const { return id == other.id && status == other.status; }
    bool operator!=(const TSurveyInvitationOptions& other) const { return !(*this == other); }
};

}  // namespace marok::config
