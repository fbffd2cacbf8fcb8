#include "creatures/vipwidgetgameactionprovider.h"

namespace marok::creatures {

TVipWidgetGameActionProvider::TVipWidgetGameActionProvider() = default;

TVipWidgetGameActionProvider::~TVipWidgetGameActionProvider() = default;

void TVipWidgetGameActionProvider::setWorldType(int worldType)
{
    m_WorldType = worldType;
}

}  // namespace marok::creatures
