#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::uihelpers {

// The translated names of the game's vocations and world kinds, for the character lists and
// the character auction alike; an unknown value gives "none" and "dummy_unknown".
QString vocationName(quint8 vocation, bool promoted);
QString worldPvpTypeName(unsigned int type);

}  // namespace marok::uihelpers
