#pragma once

namespace marok::client::test {

// What the application does for QML before it builds a game client: the client's and the
// component library's resources, the controls' style, and every component's QML types, registered as the application
// registers them. Once per process; later calls do nothing. From then on a part of the client
// whose QML could not be made ("... could not be made: <QML errors>") fails the running test
// instead of only leaving a log line.
void prepareClientQml();

}  // namespace marok::client::test
