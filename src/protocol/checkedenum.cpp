#include "protocol/checkedenum.h"

#include <QLoggingCategory>

namespace marok::protocol {

namespace {
Q_LOGGING_CATEGORY(lcEnum, "marok.protocol.enum")
}

void logValueOutsideEnumeration(const char* fieldName, quint32 value)
{
    qCWarning(lcEnum) << "Ignoring value" << value << "of" << fieldName << "outside its enumeration";
}

}  // namespace marok::protocol
