#include "platform/graphics/dx_draw.h"

#include "platform/forms/guard.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tarnvik {

namespace {

constexpr QRect WholeSurface(0, 0, TDXDraw::SurfaceWidth, TDXDraw::SurfaceHeight);

QTransform SurfaceToArea(const QRect& area) {
  return QTransform::fromTranslate(area.x(), area.y())
      .scale(static_cast<double>(area.width()) / WholeSurface.width(),
             static_cast<double>(area.height()) / WholeSurface.height());
}

}  // namespace

TDXDraw::TDXDraw(QWidget* parent)
    : QWidget(parent),
      FSurface(SurfaceWidth, SurfaceHeight),
      FFront(WholeSurface.size(), QImage::Format_RGB32) {
  FFront.fill(Qt::black);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  resize(WholeSurface.size());
}

TDXDraw::~TDXDraw() {
  Notify(TDXDrawNotify::Destroying);
}

void TDXDraw::Initialize() {
  Finalize();
  FAutoInitialize = false;
  FInitialized = true;
  Notify(TDXDrawNotify::Initialized);
  RaiseGuarded(OnInitialize);
  Restore();
}

void TDXDraw::Finalize() {
  if (FInitialized) {
    FInitialized = false;
    RaiseGuarded(OnFinalize);
    Notify(TDXDrawNotify::Finalized);
  }
}

void TDXDraw::Restore() {
  if (FInitialized) {
    RaiseGuarded(OnRestoreSurface);
  }
}

void TDXDraw::Flip() {
  const TRect whole = FSurface.ClientRect();
  Flip({&whole, 1});
}

void TDXDraw::Flip(std::span<const TRect> rects) {
  if (!FInitialized || rects.empty()) {
    return;
  }
  const QTransform toWidget = SurfaceToArea(PictureArea());
  // A scaled pixel need not end on a pixel of the screen.
  const int spill = toWidget.isScaling() ? 1 : 0;
  const QImage back = FSurface.Image();
  QPainter painter(&FFront);
  for (const TRect& rect : rects) {
    const TRect visible = RectIntersection(rect, FSurface.ClientRect());
    if (visible.Empty()) continue;
    const QRect part(visible.Left, visible.Top, visible.Width(), visible.Height());
    painter.drawImage(part.topLeft(), back, part);
    update(toWidget.mapRect(part).adjusted(-spill, -spill, spill, spill));
  }
}

void TDXDraw::SetFullScreen(bool fullScreen) {
  if (fullScreen == FFullScreen) {
    return;
  }
  const bool wasInitialized = FInitialized;
  Finalize();
  FFullScreen = fullScreen;
  if (fullScreen) {
    EnterFullScreen();
  } else {
    LeaveFullScreen();
  }
  if (wasInitialized) {
    Initialize();
  }
}

void TDXDraw::EnterFullScreen() {
  QWidget& form = *window();
  FWindowed = {form.geometry(), form.minimumSize(), form.maximumSize()};
  form.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);  // a fixed size would refuse to grow
  form.setWindowState(form.windowState() | Qt::WindowFullScreen);
  setCursor(Qt::BlankCursor);
}

void TDXDraw::LeaveFullScreen() {
  QWidget& form = *window();
  form.setWindowState(form.windowState() & ~Qt::WindowFullScreen);
  form.setMinimumSize(FWindowed.MinimumSize);
  form.setMaximumSize(FWindowed.MaximumSize);
  form.setGeometry(FWindowed.Geometry);
  unsetCursor();
}

int TDXDraw::AddListener(TListener listener) {
  FListeners.emplace(FNextHandle, std::move(listener));
  return FNextHandle++;
}

void TDXDraw::RemoveListener(int handle) {
  FListeners.erase(handle);
}

void TDXDraw::Notify(TDXDrawNotify what) {
  // A listener may remove itself or another, so each is looked up afresh and called as a copy.
  for (auto next = FListeners.begin(); next != FListeners.end();) {
    const auto [handle, listener] = *next;
    RaiseGuarded(listener, what);
    next = FListeners.upper_bound(handle);
  }
}

QRect TDXDraw::PictureArea() const {
  const QSize fitted = WholeSurface.size().scaled(size(), Qt::KeepAspectRatio).expandedTo({1, 1});
  return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

QPoint TDXDraw::ToSurface(const QMouseEvent& event) const {
  const QPointF point = SurfaceToArea(PictureArea()).inverted().map(event.position());
  return {static_cast<int>(std::floor(point.x())), static_cast<int>(std::floor(point.y()))};
}

void TDXDraw::showEvent(QShowEvent* /*event*/) {
  if (FAutoInitialize) {
    Initialize();
  }
}

void TDXDraw::paintEvent(QPaintEvent* event) {
  const QRect area = PictureArea();
  QPainter painter(this);
  for (const QRect& border : event->region().subtracted(area)) {
    painter.fillRect(border, Qt::black);
  }
  painter.drawImage(area, FFront);
}

void TDXDraw::mousePressEvent(QMouseEvent* event) {
  const QPoint point = ToSurface(*event);
  RaiseGuarded(OnMouseDown, event->button(), point.x(), point.y());
}

void TDXDraw::mouseMoveEvent(QMouseEvent* event) {
  const QPoint point = ToSurface(*event);
  RaiseGuarded(OnMouseMove, point.x(), point.y());
}

void TDXDraw::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint point = ToSurface(*event);
  RaiseGuarded(OnMouseUp, event->button(), point.x(), point.y());
}

}  // namespace tarnvik
