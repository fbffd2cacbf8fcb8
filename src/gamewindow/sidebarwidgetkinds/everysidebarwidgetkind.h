#pragma once

namespace marok::gamewindow {
class TSidebarWidgetsManager;
}

namespace marok::gamewindow::test {

// Every feature's widget kinds, as the client registers them, for the tests and benchmarks that
// build the widgets manager without the client.
void registerEverySidebarWidgetKind(TSidebarWidgetsManager& manager);

}  // namespace marok::gamewindow::test
