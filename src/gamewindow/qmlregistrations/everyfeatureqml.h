#pragma once

namespace marok::gamewindow {

// Registers the shared components' QML types, then every feature's views and QML types, one row
// per feature, before any QML loads; the client, the tests and the benchmarks all start their
// engines from it, and later calls do nothing. A feature with views or QML types adds its row.
void registerEveryFeatureQml();

}  // namespace marok::gamewindow
