#pragma once

#include "protobuf/minimap/minimapmarkers.pb.h"

#include <QMetaType>

#include <memory>

// The content of the markers file travels in signals, by value and by shared pointer.
Q_DECLARE_METATYPE(marok::protobuf::minimap::MinimapMarkerFileContent)
Q_DECLARE_METATYPE(std::shared_ptr<marok::protobuf::minimap::MinimapMarkerFileContent>)
