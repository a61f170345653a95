#pragma once

class QTabBar;

// Gives the bar's tabs less room beside their names than the style does
// (12 px at most), so that the panel's four names fit its width whole in
// either language, at every zoom, with no scroll arrows: the style's
// padding alone made the last one "Ле".
void MakeTabsSnug(QTabBar& bar);
