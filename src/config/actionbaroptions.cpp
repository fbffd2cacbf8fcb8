#include "config/actionbaroptions.h"

namespace marok::config {

TActionBarOptions::TActionBarOptions(QObject* pParent)
    : TRetainedJsonSection(QStringLiteral("actionbars"), pParent)
{
}

TActionBarOptions::~TActionBarOptions() = default;

}  // namespace marok::config
