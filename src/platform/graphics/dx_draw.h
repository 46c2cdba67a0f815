// The display: a widget that shows a 640 x 480 back surface, scaled when it is given more room.
#pragma once

#include "base/rect.h"
#include "platform/graphics/surface.h"

#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <span>

namespace tarnvik {

enum class TDXDrawNotify : std::uint8_t { Destroying, Initialized, Finalized };

class TDXDraw : public QWidget {
 public:
  static constexpr int SurfaceWidth = 640;
  static constexpr int SurfaceHeight = 480;

  using TListener = std::function<void(TDXDrawNotify)>;

  // All events are raised guarded. The destructor raises none of them, since their owner is
  // usually half gone by then: call Finalize() first where that matters.
  std::function<void()> OnInitialize;
  std::function<void()> OnFinalize;
  std::function<void()> OnRestoreSurface;  // follows OnInitialize, and Restore()

  // In surface pixels, which lie outside the surface while a drag leaves the widget.
  std::function<void(Qt::MouseButton button, int x, int y)> OnMouseDown;
  std::function<void(int x, int y)> OnMouseMove;
  std::function<void(Qt::MouseButton button, int x, int y)> OnMouseUp;

  // Initializes itself when it is first shown, unless that was done before.
  explicit TDXDraw(QWidget* parent = nullptr);
  ~TDXDraw() override;

  void Initialize();
  void Finalize();
  void Restore();
  bool Initialized() const { return FInitialized; }
  bool CanDraw() const { return FInitialized; }

  // The same object, with its pixels kept, for the whole life of the widget.
  TDirectDrawSurface& Surface() { return FSurface; }

  // Presents the whole surface, or only the given parts of it.
  void Flip();
  void Flip(std::span<const TRect> rects);

  // Switches the widget's window and hides the cursor; leaving puts the window back as it was.
  // An initialized display is finalized before the switch and initialized after it.
  void SetFullScreen(bool fullScreen);
  bool FullScreen() const { return FFullScreen; }

  // Returns the handle for RemoveListener.
  int AddListener(TListener listener);
  void RemoveListener(int handle);

  QSize sizeHint() const override { return {SurfaceWidth, SurfaceHeight}; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  struct TWindowPlace {
    QRect Geometry;
    QSize MinimumSize;
    QSize MaximumSize;
  };

  void Notify(TDXDrawNotify what);
  void EnterFullScreen();
  void LeaveFullScreen();
  QRect PictureArea() const;
  QPoint ToSurface(const QMouseEvent& event) const;

  TDirectDrawSurface FSurface;
  QImage FFront;  // what was flipped, so that an uncovered window never shows half a frame
  std::map<int, TListener> FListeners;
  int FNextHandle = 1;
  TWindowPlace FWindowed;
  bool FInitialized = false;
  bool FAutoInitialize = true;
  bool FFullScreen = false;
};

}  // namespace tarnvik
