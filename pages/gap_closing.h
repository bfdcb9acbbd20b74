#pragma once

// Leptonica's picture type (see leptonica_pix.h).
struct Pix;

namespace kol {

// Closes the gaps of up to gapWidth pixels in an outline (a 1-bit picture,
// 1 = ink), in place, so that no area leaks into another through them.
//
// A gap shows as the end of a line that stops short of other ink. The lines
// are thinned to their middle lines; at every end the direction of the line is
// read off its last pixels, and the nearest ink ahead of it (within 60 degrees
// of that direction, and not the line's own pixels behind it) or the edge of
// the page, when it is at most the gap width (plus the line's width) away,
// is joined to it by a straight stroke as wide as the lines. Areas are never
// filled: the only ink added is those strokes, and a closing by a square of a
// few pixels for the gaps too narrow to show at the resolution the ends are
// looked for at.
// A join is made only where it leaves on both its sides room for an area a
// child can hit (a square of hitSide pixels), and never from a dash, from
// both ends of a free line that run into other lines (hatching, slats) or
// from a line that narrows to a point (a brush stroke drawn to fade out).
void CloseGaps(Pix* lines, int gapWidth, int hitSide);

} // namespace kol
