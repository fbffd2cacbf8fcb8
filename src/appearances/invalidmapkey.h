#pragma once

namespace marok::appearances {

// A lookup by a key its table lacks: std::out_of_range "invalid map<K, T> key", the text
// every keyed table of the appearances reports.
[[noreturn]] void throwInvalidMapKey();

}  // namespace marok::appearances
