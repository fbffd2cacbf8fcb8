#pragma once

namespace marok::creatures {

// The game actions of the VIP widget. It offers the exiva entries only on optional-PvP
// worlds, so it keeps the world type the session hands it (-1 until the server sent it).
class TVipWidgetGameActionProvider
{
public:
    TVipWidgetGameActionProvider();
    virtual ~TVipWidgetGameActionProvider();

    virtual void setWorldType(int worldType);
    int getWorldType() const { return m_WorldType; }

private:
    int m_WorldType = -1;
};

}  // namespace marok::creatures
