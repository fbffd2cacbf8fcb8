#include "config/actionbaroptions.h"

namespace marok::config {

TActionBarOptions::TActionBarOptions(QObject* pParent)
    : QObject(pParent)
{
}

TActionBarOptions::~TActionBarOptions() = default;

}  // namespace marok::config
