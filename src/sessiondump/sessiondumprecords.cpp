#include "sessiondump/sessiondumprecords.h"

namespace marok::sessiondump {

void registerSessiondumpMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<TSessiondumpMetadata>("TSessiondumpMetadata");
        qRegisterMetaType<TSessiondumpPacketInfo>("TSessiondumpPacketInfo");
        qRegisterMetaType<TSessiondumpMessageInfo>("TSessiondumpMessageInfo");
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace marok::sessiondump
