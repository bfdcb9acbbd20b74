#pragma once

namespace kol::bench {

// The figures of windows need a QApplication; the first that asks makes one
// (offscreen), and it is never destroyed, as the window figures leave theirs.
void NeedApplication();

} // namespace kol::bench
