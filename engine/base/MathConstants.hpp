#pragma once

// Angle constants shared by every module (single precision, as the nodes store angles).
namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegreesToRadians = kPi / 180.0f;
constexpr float kRadiansToDegrees = 180.0f / kPi;

} // namespace eng
