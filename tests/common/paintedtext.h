#pragma once
// What a widget paints as text, as its painter hands each piece of text to
// the paint engine: the text, the font it is drawn in and where it starts,
// in the widget's coordinates. The widget is rendered onto a device of the
// same measures (size, dots an inch) that draws nothing but records the texts.

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QTextItem>
#include <QWidget>
#include <memory>

namespace qn::test {

struct PaintedText {
  QString text;
  QFont font;
  QPointF at;  // where its baseline starts
};

namespace detail {
class TextEngine : public QPaintEngine {
 public:
  TextEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  QList<PaintedText> texts;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState& s) override {
    if (s.state() & QPaintEngine::DirtyTransform) transform_ = s.transform();
  }
  // Nothing but text is kept (the other drawings of the engine end in these).
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPath(const QPainterPath&) override {}
  void drawTextItem(const QPointF& p, const QTextItem& item) override {
    texts << PaintedText{item.text(), item.font(), transform_.map(p)};
  }
  Type type() const override { return QPaintEngine::User; }

 private:
  QTransform transform_;
};

class TextDevice : public QPaintDevice {
 public:
  explicit TextDevice(const QWidget& w) : w_(w) {}
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable TextEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return w_.width();
      case PdmHeight: return w_.height();
      case PdmWidthMM: return w_.widthMM();
      case PdmHeightMM: return w_.heightMM();
      case PdmNumColors: return INT_MAX;
      case PdmDepth: return 32;
      case PdmDpiX: return w_.logicalDpiX();
      case PdmDpiY: return w_.logicalDpiY();
      case PdmPhysicalDpiX: return w_.physicalDpiX();
      case PdmPhysicalDpiY: return w_.physicalDpiY();
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  const QWidget& w_;
};
}  // namespace detail

inline QList<PaintedText> paintedTexts(QWidget& w) {
  detail::TextDevice device(w);
  w.render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
  return device.engine.texts;
}

// The texts painted in `rect` of `w` (those whose start lies inside it).
inline QList<PaintedText> paintedTexts(QWidget& w, const QRect& rect) {
  QList<PaintedText> out;
  for (const PaintedText& t : paintedTexts(w))
    if (rect.contains(t.at.toPoint())) out << t;
  return out;
}

// The texts a view paints in the cell `index`.
inline QList<PaintedText> paintedInCell(QAbstractItemView& view, const QModelIndex& index) {
  return paintedTexts(*view.viewport(), view.visualRect(index));
}

// What a cell of `view` shows whole: the one text drawn in it when that text
// stands inside the cell from its start to its end in the font it is drawn
// in, else "" (nothing drawn, a text cut into pieces or reaching past the
// cell's edge).
inline QString shownWhole(QAbstractItemView& view, const QModelIndex& index) {
  const QList<PaintedText> drawn = paintedInCell(view, index);
  if (drawn.size() != 1) return {};
  const QRect cell = view.visualRect(index);
  const PaintedText& t = drawn.front();
  const qreal end = t.at.x() + QFontMetricsF(t.font).horizontalAdvance(t.text);
  return t.at.x() >= cell.left() && end <= cell.right() + 1 ? t.text : QString();
}

}  // namespace qn::test
