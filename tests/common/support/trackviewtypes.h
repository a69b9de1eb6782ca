#pragma once

// Registers what the track map view uses, as the program's start-up does: the
// real-time channel value model in the module "Vardix" 1.0 and the track map's
// own types. Once per process; later calls do nothing.
void registerTrackViewTypes();
