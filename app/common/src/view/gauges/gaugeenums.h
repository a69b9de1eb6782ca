#pragma once

// Choices stored in a gauge's settings. Each enumerator has the number the stored
// field holds, so a stored number converts with static_cast. Stored fields are open:
// a number without an enumerator here is legal, and every rule says what it does with one.
namespace vardix::gauge {

enum class Direction : int {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    UpLeft = 4,
    UpRight = 5,
    DownLeft = 6,
    DownRight = 7,
};

enum class AngularDirection : int {
    Clockwise = 0,
    AntiClockwise = 1,
};

enum class Mapping : int {
    Linear = 0,
    NonLinear = 1,
};

enum class ColourType : int {
    SingleColour = 0,
    MultiColour = 1,
};

enum class HAlignment : int {
    AlignHNone = 0,
    AlignHCenter = 1,
    AlignLeft = 2,
    AlignRight = 3,
};

enum class VAlignment : int {
    AlignVNone = 0,
    AlignVCenter = 1,
    AlignTop = 2,
    AlignBottom = 3,
};

enum class BrightnessMode : int {
    SingleBrightnessMode = 0,
    DualBrightnessMode = 1,
    DynamicBrightnessMode = 2,
};

} // namespace vardix::gauge
