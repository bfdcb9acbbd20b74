#pragma once

#include "canvas.h"
#include "colouring.h"
#include "geometry.h"
#include "gesture.h"
#include "host.h"
#include "pencil.h"
#include "previews.h"
#include "surface.h"
#include "view.h"

namespace kol {

// What the gestures ask of the window around them, besides what the
// colouring operations ask.
class GestureHost : public ColouringHost {
public:
    // Switches pencil mode on or off.
    virtual void TogglePencilMode() = 0;
    // Paints the picture, with the previews over it, and shows what changed.
    virtual void PaintPicture() = 0;
    // The background rule: the window takes the picture's pixel (1, 1) as its
    // background colour when it differs, and repaints itself then.
    virtual void ApplyBackgroundRule() = 0;
    // Records an undo snapshot of the picture.
    virtual void RecordUndoPicture() = 0;
    // The palette entries a pick marks.
    virtual PaletteMarks& paletteMarks() = 0;
};

// The mouse on the picture turned into gestures: what a press does by its
// button, keys and mode (fill, replacement, colour copy, pick, pencil stroke,
// straight line, eraser, pan, the pencil-mode toggle), what a move draws or
// moves, and what a release ends and records. The window only hands its mouse
// events on, in window client points, with the pencil mode of the moment;
// other input (touch) can come in the same way.
//
// A press, at the window's surface: by button and keys, in this order,
//   in pencil mode, Ctrl with the left or the right button first leaves it;
//   right + Alt toggles pencil mode, and that is all;
//   right when zoomed, without Ctrl and Shift, starts a pan;
//   left in pencil mode starts a stroke (with Alt a straight line);
//   left without Ctrl and Alt out of pencil mode fills (with Shift replaces);
//   right out of pencil mode, with Ctrl or at fit, picks the colour;
//   left with Ctrl and without Alt starts a colour copy; any other press
//   makes the copied colour the selected one again.
// A release ends the gesture; with Ctrl and the left button it drops the
// copied colour, and it records an undo snapshot when the gesture changed,
// or may have changed, the picture.
class GestureController {
public:
    GestureController(Canvas& picture, Surface& surface, ViewGeometry& view, GestureHost& host);

    void Press(MouseButton button, Modifiers keys, PencilMode mode, Point p);
    // A move over the window surface; `outer` is the cursor measured from the
    // window's outer top-left corner, which a pan follows.
    void Move(Modifiers keys, PencilMode mode, Point p, Point outer);
    // The release of a press made on the window surface.
    void Release(MouseButton button, Modifiers keys, PencilMode mode, Point p);
    // Ends whatever gesture is in progress: the mouse reached a control
    // around the picture, or a modal window took it. What the gesture drew
    // stays to be recorded by the next release.
    void EndGesture(PencilMode mode);
    // Takes the eraser outline away (Shift let go) and paints the picture.
    void HideEraserOutline();
    // Another picture is shown: no stroke goes on into it, nothing drawn
    // before is recorded there, and the previews go.
    void PictureReplaced();
    // A pan in progress stops (the view goes back to fit for another picture).
    void StopPan() { panning_ = false; }

    // The gesture in progress has changed, or may have changed, the picture
    // and its release has not yet recorded it.
    bool Touched() const { return pictureTouched_ || copyTouched_; }
    bool Panning() const { return panning_; }
    // The window point of the last move over the surface: the zoom's anchor.
    Point LastMouse() const { return lastMouse_; }
    Colour CopiedColor() const { return colouring_.CopiedColor(); }
    // What is shown over the picture now (the rubber band, the eraser outline).
    const Previews& previews() const { return pencil_.previews(); }
    Pencil& pencil() { return pencil_; }
    const Pencil& pencil() const { return pencil_; }

private:
    PencilMode Toggled(PencilMode mode);
    void PanMove(Point outer);
    bool CopyDropStopped(MouseButton button, Modifiers keys, Point p);

    ViewGeometry& view_;
    GestureHost& host_;
    Colouring colouring_;
    Pencil pencil_;
    // The gesture changed, or may have changed, the picture: the release
    // records an undo snapshot. It stays set until a release records it, so
    // that a second button's press and release in the middle of a stroke
    // records what the stroke drew.
    bool pictureTouched_ = false;
    // The press was a colour copy's: the picture counts as touched for the
    // drop to come. A drop that stops on outline black takes back this touch
    // and only this one.
    bool copyTouched_ = false;
    bool panning_ = false;
    // The cursor at the previous move, from the window's outer corner; -1 for
    // none, so that a new pan never jumps.
    Point panLast_{-1, -1};
    Point lastMouse_;
};

} // namespace kol
