#pragma once

#include <QString>

namespace marok::gamewindow {

// News markup from the web service as the dialog may show it: every image that the view would
// fetch from elsewhere (any source but the client's own resources)
// is dropped, and so are background attributes and style-sheet addresses, so that showing the
// news contacts nobody.
QString newsHtmlWithoutRemoteImages(const QString& newsHtml);

}  // namespace marok::gamewindow
