#pragma once

#include "protocol/storeopenparameters.h"
#include "protocol/storevisualisationdata.h"

#include <QString>

#include <google/protobuf/repeated_field.h>

#include <string>
#include <vector>

namespace marok::protobuf::protocol {
class StoreOpenParameters;
class StoreVisualisation;
}  // namespace marok::protobuf::protocol

namespace marok::protocol {

// Store structures between the protocol model and the store's own records. Every enumeration
// goes through its two-way table, so a value the other side does not know throws
// std::runtime_error "unhandled enum value" and nothing is converted.
marok::store::TStoreOpenParameters convertStoreOpenParameters(
    const marok::protobuf::protocol::StoreOpenParameters& parameters);
marok::protobuf::protocol::StoreOpenParameters convertStoreOpenParametersToProtocol(
    const marok::store::TStoreOpenParameters& parameters);
marok::store::TStoreVisualisationData convertStoreVisualisation(
    const marok::protobuf::protocol::StoreVisualisation& visualisation);

std::vector<QString> toQStringVector(const google::protobuf::RepeatedPtrField<std::string>& texts);

}  // namespace marok::protocol
