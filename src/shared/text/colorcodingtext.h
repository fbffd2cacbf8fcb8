#pragma once

#include <QString>

namespace marok::shared {

// Each "{#rrggbb|text}" of `text` becomes the escaped text in a font tag of that colour; the
// rest stays as written.
QString replaceColorCodingsWithHtmlTags(const QString& text);

}  // namespace marok::shared
