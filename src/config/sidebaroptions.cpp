#include "config/sidebaroptions.h"

namespace marok::config {

TSidebarOptions::TSidebarOptions(QObject* pParent)
    : QObject(pParent)
{
}

TSidebarOptions::~TSidebarOptions() = default;

}  // namespace marok::config
