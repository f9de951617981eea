/*
 * Holds the chart, an optional requested view (empty for the whole chart) and the frame that
 * charts::DrawChart returned on the last paint. Each zoom or pan starts from Current, which
 * rebuilds a view from that frame, and ends in Show, which checks the span before storing the view
 * and repainting. A press chooses a drag mode. Each move then pans or stretches the band and
 * refreshes the readout, and a release turns a wide enough band into a view. Each new readout goes
 * to the listener.
 */
#include "toolbox/frequency_chart_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QWheelEvent>
#include <cmath>
#include <utility>

#include "arithmetic/number_text.h"

namespace ombrix::toolbox {
namespace {

// One notch of a mouse wheel (120 eighths of a degree) shows this share of the span.
constexpr double kZoomPerNotch = 0.8;
// A band narrower than this, in pixels, is taken for a click.
constexpr int kLeastBand = 4;
// The frequencies the view keeps to: a span of at least a millionth of its frequency.
constexpr double kLeastRatio = 1 + 1e-6;
constexpr int kReadoutDigits = 4;

// Picks the largest unit the absolute frequency reaches, falling back to Hz below 1 kHz, zero and
// negatives included. For example, 150000 is divided by 1e3 and written to four significant digits
// with kHz.
QString FrequencyText(double hertz) {
  static constexpr std::pair<double, const char*> kUnits[] = {
      {1e9, "GHz"}, {1e6, "MHz"}, {1e3, "kHz"}, {1, "Hz"}};
  for (const auto& [size, name] : kUnits) {
    if (std::abs(hertz) >= size || size == 1) {
      return QString::fromStdString(SignificantDigitsText(hertz / size, kReadoutDigits)) + ' ' +
             name;
    }
  }
  return {};
}

}  // namespace

FrequencyChartView::FrequencyChartView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumSize(320, 200);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::CrossCursor);
}

void FrequencyChartView::SetChart(charts::LogFrequencyChart chart) {
  chart_ = std::move(chart);
  update();
}

void FrequencyChartView::ShowWhole() {
  view_.reset();
  update();
}

void FrequencyChartView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // frame_ stays empty before the first paint, or when DrawChart gives none, and the mouse
  // handlers then do nothing.
  frame_ = charts::DrawChart(painter, rect(), chart_, view_);
  if (drag_ == Drag::kBand) {
    QColor fill = palette().color(QPalette::Highlight);
    painter.setPen(QPen(fill, 1, Qt::DashLine));
    // The border uses the full highlight colour and the fill uses the same colour at alpha 50 of
    // 255.
    fill.setAlpha(50);
    painter.setBrush(fill);
    painter.drawRect(band_);
  }
}

charts::ChartView FrequencyChartView::Current() const {
  // With no frame yet, the stored request or a 1 MHz to 1 GHz default stands in.
  if (!frame_) return view_.value_or(charts::ChartView{1e6, 1e9});
  charts::ChartView view{frame_->lowestFrequency, frame_->highestFrequency};
  // Value limits come from the frame only when the request fixed them; otherwise the value axis
  // stays automatic.
  if (view_ && view_->leastValue) {
    view.leastValue = frame_->lowestValue;
    view.greatestValue = frame_->highestValue;
  }
  return view;
}

void FrequencyChartView::Show(const charts::ChartView& view) {
  // Refuses a span that is not positive, not finite, or narrower than a millionth. For example,
  // 100 MHz to 100.00005 MHz is refused, so the last view stays.
  if (!(view.lowestFrequency > 0 && std::isfinite(view.highestFrequency) &&
        view.highestFrequency > view.lowestFrequency * kLeastRatio)) {
    return;  // as deep as a view goes
  }
  view_ = view;
  update();
}

void FrequencyChartView::wheelEvent(QWheelEvent* event) {
  if (!frame_ || event->angleDelta().y() == 0) return;
  const QPointF at = event->position();
  // Positive deltas zoom in. One notch up gives 0.8, two give 0.64, and one notch down gives 1.25.
  const double share = std::pow(kZoomPerNotch, event->angleDelta().y() / 120.0);
  const double frequency = frame_->FrequencyAt(at.x());
  charts::ChartView view = Current();
  // Scales the log distances to the cursor frequency, so that frequency keeps its pixel. For
  // example, at 10 MHz on 1 MHz to 100 MHz with share 0.8, the view becomes about 1.58 to 63.1
  // MHz.
  view.lowestFrequency = frequency * std::pow(view.lowestFrequency / frequency, share);
  view.highestFrequency = frequency * std::pow(view.highestFrequency / frequency, share);
  if (view.leastValue && view.greatestValue) {
    const double value = frame_->ValueAt(at.y());
    // Values lie on a linear axis, so they are scaled around the cursor's value by multiplying
    // rather than by powers.
    view.leastValue = value + (*view.leastValue - value) * share;
    view.greatestValue = value + (*view.greatestValue - value) * share;
  }
  Show(view);
  event->accept();
}

void FrequencyChartView::mousePressEvent(QMouseEvent* event) {
  // dragView_ freezes the view at the press, so each move is measured from it rather than
  // compounded.
  if (!frame_ || !frame_->plot.contains(event->position())) return;
  dragFrom_ = event->position();
  dragView_ = Current();
  const bool band =
      event->button() == Qt::RightButton ||
      (event->button() == Qt::LeftButton && event->modifiers().testFlag(Qt::ShiftModifier));
  // The right button, or Shift with the left, draws a band; a plain left press pans; any other
  // button starts no drag.
  drag_ = band ? Drag::kBand : event->button() == Qt::LeftButton ? Drag::kPan : Drag::kNone;
  band_ = QRect(dragFrom_.toPoint(), QSize());
}

void FrequencyChartView::mouseMoveEvent(QMouseEvent* event) {
  UpdateReadout(event->position());
  if (drag_ == Drag::kBand) {
    band_ = QRect(dragFrom_.toPoint(), event->position().toPoint()).normalized();
    update();
  } else if (drag_ == Drag::kPan && frame_) {
    const QRectF& plot = frame_->plot;
    // The shift is measured in decades. On 1 MHz to 100 MHz (2 decades), dragging half the plot
    // width to the right divides both bounds by 10.
    const double decades = std::log10(dragView_.highestFrequency / dragView_.lowestFrequency);
    const double ratio =
        std::pow(10.0, -(event->position().x() - dragFrom_.x()) / plot.width() * decades);
    charts::ChartView view = dragView_;
    view.lowestFrequency *= ratio;
    view.highestFrequency *= ratio;
    if (view.leastValue && view.greatestValue) {
      // Dragging down raises both value limits by the same share of their span.
      const double shift = (event->position().y() - dragFrom_.y()) / plot.height() *
                           (*view.greatestValue - *view.leastValue);
      *view.leastValue += shift;
      *view.greatestValue += shift;
    }
    Show(view);
  }
}

void FrequencyChartView::mouseReleaseEvent(QMouseEvent*) {
  // A band narrower than kLeastBand pixels counts as a click. Its height decides separately
  // whether the values are fixed too.
  if (drag_ == Drag::kBand && frame_ && band_.width() >= kLeastBand) {
    charts::ChartView view{frame_->FrequencyAt(band_.left()), frame_->FrequencyAt(band_.right())};
    if (band_.height() >= kLeastBand) {
      // Screen y grows downward, so the bottom edge gives the least value.
      view.leastValue = frame_->ValueAt(band_.bottom());
      view.greatestValue = frame_->ValueAt(band_.top());
    }
    Show(view);
  }
  // The drag ends and a repaint clears any band rectangle, whatever the outcome.
  drag_ = Drag::kNone;
  update();
}

void FrequencyChartView::mouseDoubleClickEvent(QMouseEvent*) {
  ShowWhole();
}

void FrequencyChartView::leaveEvent(QEvent*) {
  // The listener also hears the empty readout, so whatever shows the text clears it.
  readout_.clear();
  if (readoutListener_) readoutListener_(readout_);
}

void FrequencyChartView::UpdateReadout(const QPointF& position) {
  readout_.clear();
  if (frame_ && frame_->plot.contains(position)) {
    readout_ = tr("f = %1   level = %2 dB")
                   .arg(FrequencyText(frame_->FrequencyAt(position.x())),
                        QString::fromStdString(
                            SignificantDigitsText(frame_->ValueAt(position.y()), kReadoutDigits)));
  }
  if (readoutListener_) readoutListener_(readout_);
}

}  // namespace ombrix::toolbox
