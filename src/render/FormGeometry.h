#pragma once

#include <QSize>

// Where the form's pieces are: its size and the sizes the handlers need.
namespace FormGeometry {
constexpr QSize ClientSize(737, 521);
constexpr QSize PictureSize(481, 481);
constexpr QSize QueueStripSize(721, 17);
// The tops of the two pictures in the form.
constexpr int PictureTop = 8;
constexpr int QueueStripTop = 496;
constexpr int LblmsRightEdge = 216;
constexpr int SpeedKeyStep = 50;
} // namespace FormGeometry
