#pragma once

#include <QString>
#include <QtGlobal>

namespace marok::gamewindow {

class TActionButtonController;

// One row of a button's tooltip table; label and value go in as they are.
QString tooltipRow(const QString& label, const QString& value);
// "actionbar_button_identifier" with the bar and the button padded to two digits: "1", "07".
QString actionButtonName(quint8 actionBarId, int actionButtonId);
// The button's rich-text description, built from its state on every call.
QString actionButtonTooltip(const TActionButtonController& button);

}  // namespace marok::gamewindow
