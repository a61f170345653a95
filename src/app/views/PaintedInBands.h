#pragma once

class QScrollBar;

// Paints `bar` in bands of fewer than 96 rows, with the same pixels. Qt's
// raster engine hands every fill of 96 rows or more to its thread pool and
// waits for it; a tall scroll bar repainted at every step (the step log's,
// whose range grows with each line) then spent more on waking threads than
// on painting.
void PaintInBands(QScrollBar& bar);
