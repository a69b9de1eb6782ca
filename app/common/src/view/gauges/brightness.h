#pragma once

#include "view/gauges/gaugeenums.h"

#include <QtCore/QtGlobal>

// The display's brightness in percent.
namespace vardix::gauge {

struct BrightnessSettings {
    BrightnessMode mode = BrightnessMode::SingleBrightnessMode;
    quint32 singleModeBrightness = 0;
    quint32 dualModeBrightnessLow = 0;
    quint32 dualModeBrightnessHigh = 0;
};

// `controlValue` is the value of the mode's control channel (unused in single mode).
// Single mode (and any unknown mode) gives the fixed level; dual mode the low level for a
// control value of exactly 0 and the high level otherwise; dynamic mode the control value
// held within 0 to 100. Stored levels above 100 count as 100. A NaN control value in
// dynamic mode gives full brightness, so a broken channel leaves the display readable.
double displayBrightness(const BrightnessSettings &settings, double controlValue);

} // namespace vardix::gauge
