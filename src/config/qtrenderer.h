#pragma once

namespace marok::config {

// The graphics back-end Qt Quick draws with. The renderer option stores these values, never a
// list position.
enum class EQtRenderer : int {
    Auto = 0,
    OpenGL = 1,
    OpenGLEmulator = 2,
    Software = 3,
    AngleV1 = 4,
    AngleV2 = 5,
};

}  // namespace marok::config
