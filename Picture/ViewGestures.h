#pragma once

#include <optional>
#include <string_view>

#include "HandleDrag.h"
#include "Picture.h"

// What a hand does to the view, as numbers: a drag or an arrow key turns the
// angles, a wheel notch or + / - zooms the window about a pixel. The desktop
// view and the web page both ask here, so the same gesture gives the same
// picture in both.
//
// The surface follows the hand: a drag to the right turns its front to the
// right (the horizontal angle goes down), a drag down tips its front down
// (the vertical angle goes up); an arrow key is a drag of one degree its
// way. The horizontal angle turns all the way round, stepping over the
// angles the axonometry cannot draw (see IsTurnAlfa); the vertical one stops
// at the spin edits' ends.

inline constexpr double kDegreesPerPixel = 0.5;
inline constexpr double kZoomPerStep = 0.8;  // a wheel notch or a + key: the window's size
// The motion, in pixels along x plus along y, before a press becomes a drag
// (of the view or of a data point): the desktop toolkit's own default.
inline constexpr int kDragStartDistance = 10;
// A wheel's notch in the units a wheel reports its turn in (eighths of a
// degree, 15 degrees a notch), and a line's and a pixel's share of one.
inline constexpr double kWheelNotch = 120;
inline constexpr double kWheelLinesPerNotch = 3;
inline constexpr double kWheelPixelsPerNotch = 100;

struct Angles {
  int alfa, beta;
};

// The angles after a drag of (dx, dy) pixels (right and down positive) that
// began at `pressed`.
Angles DraggedAngles(Angles pressed, double dx, double dy);

// The angles after an arrow key: (+1, 0) right, (-1, 0) left, (0, +1) up,
// (0, -1) down.
Angles KeyTurnedAngles(Angles now, int right, int up);

// The horizontal angle `by` degrees on from `from`, taken round the circle
// into 1 .. 359; one that lands where the axonometry cannot draw goes one
// degree further the way it turned. No turn (by 0) leaves it as it is.
int TurnedAlfa(int from, long long by);

struct WindowEdges {
  double x1, x2, y1;
};

// The window whose world point under (px, py) stays where it is while the
// edges move toward it (factor below 1) or away from it; none before a
// window was drawn.
std::optional<WindowEdges> ZoomedWindow(const PictureView& view, double px, double py,
                                        double factor);

// The zoom factor a step may use from a window `width` wide, so that the
// window stays within kZoomRangeAroundFit times the fitted width either
// way: the factor itself, or the one that reaches the limit (1 at it).
double BoundedZoomFactor(double width, double fitted_width, double factor);

// A pixel position as a whole pixel: halves away from zero.
int WholePixel(double coordinate);

// How a wheel's turn is reported: in the wheel's own units (`wheel_delta`,
// positive away from the user, 0 where it says none), else as a scroll of
// `delta` (positive toward the user) in pixels, lines or pages.
enum class ScrollUnit : int { kPixel = 0, kLine = 1, kPage = 2 };
struct WheelTurn {
  double wheel_delta = 0;
  ScrollUnit unit = ScrollUnit::kPixel;
  double delta = 0;
};
// The notches turned, positive away from the user (nearer).
double WheelNotches(const WheelTurn& turn);

// The view's keys (kUnmark lets the point marked go), and the page's names
// for them (the DOM's key names: "ArrowLeft", "+", "Home", "F", "Escape").
enum class ViewKey { kLeft, kRight, kUp, kDown, kZoomIn, kZoomOut, kHome, kFit, kUnmark };
std::optional<ViewKey> ViewKeyNamed(std::string_view name);

// What a gesture did, for the face to show.
enum class GestureOutcome : int {
  kNothing = 0,     // no change (yet): a press, a motion below a drag
  kChanged = 1,     // the view or the data changed (and was redrawn)
  kStartFirst = 2,  // there is no picture yet: say Start comes first
  kClick = 3,       // a press and release without a drag, at ClickPixel()
  kTaken = 4,       // a data point taken or let go (its cell: TakenCell())
};

// The view a gesture works on, as a face keeps it: the gestures ask it and
// tell it what to do; it decides nothing.
class GestureView {
 public:
  struct Size {
    int width, height;
  };

  // Whether Start has run: before it there is no picture to change.
  virtual bool Started() const = 0;
  // The angle spin edits' values, and both set (one redraw).
  virtual Angles Now() const = 0;
  virtual void TurnTo(Angles angles) = 0;
  // The picture on show, of State() in View(); the image's size.
  virtual const Picture& Shown() const = 0;
  virtual SurfaceState State() const = 0;
  virtual ViewState View() const = 0;
  virtual const ProgramRecord& Program() const = 0;
  virtual Size ImageSize() const = 0;
  // The window edges typed (rounded outward to hold them, if asked) and
  // redrawn; false where the edits cannot show them apart.
  virtual bool ShowWindow(const WindowEdges& edges, bool outward) = 0;
  virtual void ResetView() = 0;
  // A drag's many redraws under way (one fault report, a coarse shading), or over.
  virtual void Moving(bool moving) = 0;
  // Whether the picture shows the data points, which a press then takes.
  virtual bool PointsTakable() const = 0;
  // Data moved by hand put in and redrawn.
  virtual void PutData(SurfaceData data) = 0;
  // The data point marked as taken; nothing: no mark.
  virtual void Mark(std::optional<DataCell> cell) = 0;
  // Whether the mark stays once a point is let go (a data editor shows its cell).
  virtual bool KeepsMark() const = 0;
  // A drag of a point is one step of the undo history: begun, and ended.
  virtual void BeginStep() = 0;
  virtual void EndStep(const char* what) = 0;

 protected:
  ~GestureView() = default;
};

// The gestures on the view, one model for both faces: a press near a data
// point takes it and a drag moves it (along z alone if asked); elsewhere a
// press and a drag turn the view, and a press and release without a drag is
// a click. The wheel, a pinch and + / - zoom within the bounded range; the
// arrows turn by a degree; Home resets; F fits. Before the first Start
// nothing changes and the gesture answers kStartFirst.
class ViewGestures {
 public:
  explicit ViewGestures(GestureView& view) : view_(view) {}

  // The primary button or one finger, at a pixel of the picture.
  GestureOutcome Press(double x, double y);
  GestureOutcome Move(double x, double y, bool along_z);
  GestureOutcome Release();
  // A wheel turned by `notches` (WheelNotches) at a pixel.
  GestureOutcome Wheel(double x, double y, double notches);
  // Two fingers: their first midpoint and distance, then each new pair.
  GestureOutcome PinchBegin();
  GestureOutcome PinchTo(double x, double y, double distance_ratio);
  void PinchEnd();
  GestureOutcome Key(ViewKey key);

  // Whether a press holds a point or the view (a release is to come).
  bool Pressed() const { return pressed_ || drag_.Held(); }
  // The pixel a click stood at.
  PixelPos ClickPixel() const { return press_; }
  // The cell of the point last taken or let go.
  const std::optional<DataCell>& TakenCell() const { return taken_; }

 private:
  GestureOutcome Zoom(const PictureView& from, double x, double y, double factor);
  GestureOutcome Fit();
  // Ends a point's drag: one step of the history, the mark gone unless kept.
  void LetGo();
  bool BeyondDragStart(PixelPos at) const;

  GestureView& view_;
  HandleDrag drag_;
  bool pressed_ = false, dragging_ = false, moving_point_ = false, refused_ = false;
  PixelPos press_;
  Angles press_angles_{0, 0};
  std::optional<DataCell> taken_;
  std::optional<PictureView> pinch_view_;  // the picture a pinch began on
};
