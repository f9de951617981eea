#include "charts/chart_painter.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "charts/frequency_axis.h"
#include "charts/line_drawing.h"
#include "charts/value_axis.h"

namespace ombrix::charts {
namespace {

// The sizes below are in pixels of an 800 × 450 rectangle; other rectangles scale them.
constexpr double kDesignWidth = 800;
constexpr double kDesignHeight = 450;
constexpr double kLeastScale = 0.5;

constexpr double kLabelSize = 12;
constexpr double kTitleSize = 15;
constexpr double kPadding = 10;
constexpr double kTickLength = 4;
constexpr double kLegendSample = 26;  // the length of a legend's line
constexpr double kLegendSpacing = 18;
constexpr double kMarkerWidth = 9;
constexpr double kMarkerHeight = 8;
constexpr double kTraceWidth = 1;
constexpr double kLimitWidth = 2;
constexpr double kMarginLineWidth = 1.5;
constexpr int kPolylinePiece = 16;       // points
constexpr double kValueHeadroom = 0.05;  // of the values' range, above the greatest

// An empty chart shows these frequencies; one of a single frequency the decade around it.
constexpr double kEmptyLowest = 1e6;
constexpr double kEmptyHighest = 1e9;
// Frequencies the logarithmic axis can span; others are left out of the range.
constexpr double kLeastFrequency = 1e-100;
constexpr double kGreatestFrequency = 1e100;

const char kFrequencyAxisTitle[] = "frequency";

const QColor kPaper{255, 255, 255};
const QColor kFrame{60, 60, 60};
const QColor kText{25, 25, 25};
const QColor kMajorGrid{180, 180, 180};
const QColor kMinorGrid{225, 225, 225};
const QColor kMarker{20, 20, 20};
// Told apart also in grey: traces dark and thin, limits bold, margin lines dashed.
const std::array kTraceColours{QColor(0, 80, 200), QColor(0, 135, 60), QColor(100, 100, 100),
                               QColor(0, 145, 165)};
const std::array kLimitColours{QColor(210, 0, 0), QColor(150, 0, 160), QColor(215, 115, 0),
                               QColor(120, 70, 20)};

struct Range {
  double low;
  double high;
};

bool Usable(double frequency) {
  return frequency >= kLeastFrequency && frequency <= kGreatestFrequency;
}

std::optional<Range> FrequencySpan(const LogFrequencyChart& chart, bool tracesOnly) {
  Range span{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (const ChartLine& line : chart.lines) {
    if (tracesOnly && line.role != LineRole::kTrace) continue;
    for (const ChartPoint& point : line.points) {
      if (!Usable(point.frequency)) continue;
      span.low = std::min(span.low, point.frequency);
      span.high = std::max(span.high, point.frequency);
    }
  }
  if (span.low > span.high) return std::nullopt;
  return span;
}

// The traces' frequencies, or without traces all lines' frequencies.
Range FrequencyRange(const LogFrequencyChart& chart) {
  std::optional<Range> span = FrequencySpan(chart, true);
  if (!span) span = FrequencySpan(chart, false);
  if (!span) return {kEmptyLowest, kEmptyHighest};
  if (span->low == span->high) return {span->low / std::sqrt(10.0), span->high * std::sqrt(10.0)};
  return *span;
}

// The least and greatest value shown between the frequencies: the points there, and where a
// limit's segment crosses an end of the axis, its value at that end.
Range ValueRange(const LogFrequencyChart& chart, const Range& frequencies) {
  Range values{std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  const auto take = [&values](double value) {
    if (!std::isfinite(value)) return;
    values.low = std::min(values.low, value);
    values.high = std::max(values.high, value);
  };
  const auto inside = [&frequencies](double frequency) {
    return frequency >= frequencies.low * (1 - 1e-9) && frequency <= frequencies.high * (1 + 1e-9);
  };
  for (const ChartLine& line : chart.lines) {
    for (std::size_t k = 0; k < line.points.size(); ++k) {
      const ChartPoint& point = line.points[k];
      if (inside(point.frequency)) take(point.value);
      if (line.role == LineRole::kTrace || k == 0) continue;
      const ChartPoint& before = line.points[k - 1];
      if (!Usable(before.frequency) || !Usable(point.frequency)) continue;
      for (const double end : {frequencies.low, frequencies.high}) {
        if (!(before.frequency < end && end < point.frequency)) continue;
        const double share =
            std::log10(end / before.frequency) / std::log10(point.frequency / before.frequency);
        take(before.value + share * (point.value - before.value));
      }
    }
  }
  for (const ChartMarker& marker : chart.markers)
    if (inside(marker.frequency)) take(marker.value);
  if (values.low > values.high) return {0, 0};
  values.high += kValueHeadroom * (values.high - values.low);
  return values;
}

QFont ChartFont(double pixelSize, bool bold) {
  QFont font(ChartFace());
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSize))));
  font.setBold(bold);
  return font;
}

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// How each line is drawn: its colour by its role and its place among the lines of that role;
// the n-th margin line in the n-th limit's colour.
QPen LinePen(LineRole role, std::size_t index, double scale) {
  switch (role) {
    case LineRole::kTrace:
      return QPen(kTraceColours[index % kTraceColours.size()], kTraceWidth * scale);
    case LineRole::kLimit:
      return QPen(kLimitColours[index % kLimitColours.size()], kLimitWidth * scale);
    case LineRole::kMarginLine: {
      QPen pen(kLimitColours[index % kLimitColours.size()], kMarginLineWidth * scale);
      pen.setDashPattern({4, 3});
      return pen;
    }
  }
  return {};
}

std::vector<QPen> LinePens(const LogFrequencyChart& chart, double scale) {
  std::array<std::size_t, 3> counts{};
  std::vector<QPen> pens;
  for (const ChartLine& line : chart.lines) {
    const auto role = static_cast<std::size_t>(line.role);
    pens.push_back(LinePen(line.role, counts[role]++, scale));
  }
  for (QPen& pen : pens) {
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pens;
}

// A downward triangle whose tip is at `tip`.
QPolygonF MarkerShape(const QPointF& tip, double scale) {
  const double half = kMarkerWidth * scale / 2;
  const double height = kMarkerHeight * scale;
  return QPolygonF({tip, tip + QPointF(-half, -height), tip + QPointF(half, -height)});
}

struct LegendEntry {
  QString text;
  std::optional<QPen> pen;  // none: the markers' entry
  double width;
};

// The legend's entries laid out in rows no wider than `width`.
std::vector<std::vector<LegendEntry>> LegendRows(const LogFrequencyChart& chart,
                                                 const std::vector<QPen>& pens,
                                                 const QFontMetricsF& metrics, double scale,
                                                 double width) {
  std::vector<LegendEntry> entries;
  const double sampleWidth = kLegendSample * scale + metrics.averageCharWidth();
  for (std::size_t k = 0; k < chart.lines.size(); ++k) {
    const QString text = Text(chart.lines[k].name);
    if (!text.isEmpty())
      entries.push_back({text, pens[k], sampleWidth + metrics.horizontalAdvance(text)});
  }
  if (!chart.markers.empty() && !chart.markersName.empty()) {
    const QString text = Text(chart.markersName);
    entries.push_back(
        {text, std::nullopt,
         kMarkerWidth * scale + metrics.averageCharWidth() + metrics.horizontalAdvance(text)});
  }
  std::vector<std::vector<LegendEntry>> rows;
  double used = 0;
  for (const LegendEntry& entry : entries) {
    if (rows.empty() || used + kLegendSpacing * scale + entry.width > width) {
      rows.emplace_back();
      used = -kLegendSpacing * scale;
    }
    rows.back().push_back(entry);
    used += kLegendSpacing * scale + entry.width;
  }
  return rows;
}

class ChartDrawing {
 public:
  ChartDrawing(QPainter& painter, const QRectF& bounds, const LogFrequencyChart& chart,
               const std::optional<ChartView>& view)
      : painter_(painter),
        bounds_(bounds),
        chart_(chart),
        scale_(std::max(kLeastScale,
                        std::min(bounds.width() / kDesignWidth, bounds.height() / kDesignHeight))),
        labelFont_(ChartFont(kLabelSize * scale_, false)),
        titleFont_(ChartFont(kTitleSize * scale_, true)),
        markerFont_(ChartFont(kLabelSize * scale_, true)),
        labels_(labelFont_),
        pens_(LinePens(chart, scale_)),
        frequencies_(view ? Range{view->lowestFrequency, view->highestFrequency}
                          : FrequencyRange(chart)),
        values_(view && view->leastValue && view->greatestValue
                    ? Range{*view->leastValue, *view->greatestValue}
                    : ValueRange(chart, frequencies_)),
        linearFrequency_(view && view->linearFrequency) {}

  ChartFrame Frame() const {
    return {plot_,
            frequencyAxis_->Lowest(),
            frequencyAxis_->Highest(),
            valueAxis_->Lowest(),
            valueAxis_->Highest(),
            frequencyAxis_->Linear()};
  }

  void Draw() {
    painter_.setFont(labelFont_);
    painter_.fillRect(bounds_, kPaper);
    Lay();
    DrawGrid();
    DrawAxisLabels();
    DrawLines();
    DrawMarkers();
    painter_.setPen(QPen(kFrame, scale_));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(plot_);
    DrawTitles();
    DrawLegend();
  }

 private:
  double Scaled(double pixels) const { return pixels * scale_; }

  // Finds the plot's rectangle: room for the title above, the value labels and title on the
  // left, the frequency labels, the axis's title and the legend below.
  void Lay() {
    const double padding = Scaled(kPadding);
    const double line = labels_.height();
    const ValueAxis measured = ValueAxis::Spanning(values_.low, values_.high, 1, 0);
    double valueLabelWidth = 0;
    for (const AxisLabel& label : measured.Labels())
      valueLabelWidth = std::max(valueLabelWidth, labels_.horizontalAdvance(Text(label.text)));

    const double top = bounds_.top() + padding +
                       (chart_.title.empty() ? 0 : QFontMetricsF(titleFont_).height() + padding);
    const double left = bounds_.left() + padding +
                        (chart_.valueAxisTitle.empty() ? 0 : line + padding / 2) + valueLabelWidth +
                        Scaled(kTickLength) + padding / 2;
    // Room for half a label at the axis's right end.
    const double right =
        bounds_.right() - std::max(padding, labels_.horizontalAdvance("000 MHz") / 2 + 2);
    legend_ = LegendRows(chart_, pens_, labels_, scale_, right - left);
    const double below =
        Scaled(kTickLength) + padding / 2 + line  // the frequency labels
        + line                                    // the axis's title
        + (legend_.empty() ? 0 : padding / 2 + line * static_cast<double>(legend_.size())) +
        padding;
    const double bottom = std::max(top + 1, bounds_.bottom() - below);
    plot_ = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), bottom));
    frequencyAxis_.emplace(frequencies_.low, frequencies_.high, plot_.left(), plot_.right(),
                           linearFrequency_);
    valueAxis_.emplace(ValueAxis::Spanning(values_.low, values_.high, plot_.bottom(), plot_.top()));
  }

  void DrawGrid() {
    painter_.setBrush(Qt::NoBrush);
    for (const FrequencyTick& tick : frequencyAxis_->Ticks()) {
      const bool decade = tick.mantissa == 1 || frequencyAxis_->Linear();
      const double x = frequencyAxis_->X(tick.frequency);
      painter_.setPen(QPen(decade ? kMajorGrid : kMinorGrid, Scaled(decade ? 0.8 : 0.6)));
      painter_.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
      painter_.setPen(QPen(kFrame, Scaled(decade ? 1 : 0.6)));
      const double length = Scaled(decade ? kTickLength : kTickLength / 2);
      painter_.drawLine(QPointF(x, plot_.bottom()), QPointF(x, plot_.bottom() + length));
    }
    for (const AxisLabel& label : valueAxis_->Labels()) {
      painter_.setPen(QPen(kMajorGrid, Scaled(0.8)));
      painter_.drawLine(QPointF(plot_.left(), label.position),
                        QPointF(plot_.right(), label.position));
      painter_.setPen(QPen(kFrame, scale_));
      painter_.drawLine(QPointF(plot_.left() - Scaled(kTickLength), label.position),
                        QPointF(plot_.left(), label.position));
    }
  }

  void DrawAxisLabels() {
    painter_.setFont(labelFont_);
    painter_.setPen(kText);
    const double line = labels_.height();
    const double gap = labels_.horizontalAdvance("  ");
    const auto width = [this](const std::string& text) {
      return labels_.horizontalAdvance(Text(text));
    };
    const double labelTop = plot_.bottom() + Scaled(kTickLength) + Scaled(kPadding) / 4;
    for (const AxisLabel& label : frequencyAxis_->Labels(width, gap)) {
      const double half = width(label.text) / 2;
      painter_.drawText(QRectF(label.position - half, labelTop, 2 * half, line), Qt::AlignCenter,
                        Text(label.text));
    }
    const double labelRight = plot_.left() - Scaled(kTickLength) - Scaled(kPadding) / 4;
    for (const AxisLabel& label : valueAxis_->Labels()) {
      painter_.drawText(
          QRectF(bounds_.left(), label.position - line / 2, labelRight - bounds_.left(), line),
          Qt::AlignRight | Qt::AlignVCenter, Text(label.text));
    }
  }

  void DrawLines() {
    painter_.save();
    painter_.setClipRect(plot_.adjusted(-1, -1, 1, 1));
    painter_.setBrush(Qt::NoBrush);
    // The device's pixel columns: half a pixel where it draws at twice the resolution.
    const double columnWidth = 1 / std::max(1.0, painter_.device()->devicePixelRatioF());
    // Traces first, so that the limits stay visible over a dense trace.
    for (const bool traces : {true, false}) {
      for (std::size_t k = 0; k < chart_.lines.size(); ++k) {
        const ChartLine& line = chart_.lines[k];
        if ((line.role == LineRole::kTrace) != traces) continue;
        const LineShape shape =
            LineDrawing(Shown(line.points), *frequencyAxis_, *valueAxis_, columnWidth);
        painter_.setPen(pens_[k]);
        for (const QPolygonF& polyline : shape.polylines)
          DrawPolyline(polyline);
        for (const std::vector<ColumnSpan>& run : shape.columnRuns)
          DrawColumns(run, pens_[k]);
      }
    }
    painter_.restore();
  }

  // The points of a line that reach into the plot: those within its frequencies and one
  // beyond each end, so that a trace zoomed into costs only what is shown. A line whose
  // frequencies do not increase is drawn whole.
  std::span<const ChartPoint> Shown(const std::vector<ChartPoint>& points) const {
    const auto byFrequency = [](const ChartPoint& a, const ChartPoint& b) {
      return a.frequency < b.frequency;
    };
    if (!std::is_sorted(points.begin(), points.end(), byFrequency)) return points;
    auto first = std::lower_bound(points.begin(), points.end(),
                                  ChartPoint{frequencyAxis_->Lowest(), 0}, byFrequency);
    auto last = std::upper_bound(first, points.end(), ChartPoint{frequencyAxis_->Highest(), 0},
                                 byFrequency);
    if (first != points.begin()) --first;
    if (last != points.end()) ++last;
    return {first, last};
  }

  // In pieces: a raster painter strokes one long jagged polyline as a single outline, which
  // is slow for a noisy trace across a thousand columns; the pieces' round caps hide the
  // joints.
  void DrawPolyline(const QPolygonF& polyline) {
    const int size = static_cast<int>(polyline.size());
    for (int from = 0; from + 1 < size; from += kPolylinePiece - 1)
      painter_.drawPolyline(polyline.constData() + from, std::min(kPolylinePiece, size - from));
  }

  // A run of pixel columns as one band from each column's greatest to its least value, as
  // thick as the pen where the two meet; filled, not stroked, which a raster painter does in
  // one pass.
  void DrawColumns(const std::vector<ColumnSpan>& run, const QPen& pen) {
    const double half = pen.widthF() / 2;
    if (run.size() == 1) {
      painter_.drawLine(QPointF(run.front().x, run.front().top - half),
                        QPointF(run.front().x, run.front().bottom + half));
      return;
    }
    QPolygonF band;
    band.reserve(2 * static_cast<qsizetype>(run.size()));
    for (const ColumnSpan& column : run)
      band.append(QPointF(column.x, column.top - half));
    for (auto column = run.rbegin(); column != run.rend(); ++column)
      band.append(QPointF(column->x, column->bottom + half));
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(pen.color());
    painter_.drawPolygon(band);
    painter_.restore();
  }

  void DrawMarkers() {
    const QFontMetricsF metrics(markerFont_);
    painter_.setFont(markerFont_);
    for (const ChartMarker& marker : chart_.markers) {
      if (!std::isfinite(marker.value) || !Usable(marker.frequency)) continue;
      const QPointF tip(frequencyAxis_->X(marker.frequency), valueAxis_->Y(marker.value));
      if (!plot_.adjusted(-1, -1, 1, 1).contains(tip)) continue;
      painter_.setPen(QPen(kPaper, Scaled(0.8)));
      painter_.setBrush(kMarker);
      painter_.drawPolygon(MarkerShape(tip, scale_));
      const QString number = QString::number(marker.number);
      const QSizeF size(metrics.horizontalAdvance(number), metrics.height());
      // Above the triangle, or below the point where the plot's top is too near.
      double top = tip.y() - Scaled(kMarkerHeight) - size.height();
      if (top < plot_.top()) top = tip.y() + Scaled(2);
      painter_.setPen(kMarker);
      painter_.drawText(QRectF(QPointF(tip.x() - size.width() / 2, top), size), Qt::AlignCenter,
                        number);
    }
  }

  void DrawTitles() {
    painter_.setPen(kText);
    const double padding = Scaled(kPadding);
    if (!chart_.title.empty()) {
      painter_.setFont(titleFont_);
      const QFontMetricsF metrics(titleFont_);
      const QRectF room(bounds_.left() + padding, bounds_.top() + padding,
                        bounds_.width() - 2 * padding, metrics.height());
      painter_.drawText(room, Qt::AlignCenter,
                        metrics.elidedText(Text(chart_.title), Qt::ElideRight, room.width()));
    }
    painter_.setFont(labelFont_);
    const double line = labels_.height();
    const double frequencyTitleTop =
        plot_.bottom() + Scaled(kTickLength) + Scaled(kPadding) / 4 + line;
    painter_.drawText(QRectF(plot_.left(), frequencyTitleTop, plot_.width(), line), Qt::AlignCenter,
                      kFrequencyAxisTitle);
    if (!chart_.valueAxisTitle.empty()) {
      painter_.save();
      painter_.translate(bounds_.left() + padding, plot_.center().y());
      painter_.rotate(-90);
      const QString title =
          labels_.elidedText(Text(chart_.valueAxisTitle), Qt::ElideRight, plot_.height());
      painter_.drawText(QRectF(-plot_.height() / 2, 0, plot_.height(), line), Qt::AlignCenter,
                        title);
      painter_.restore();
    }
  }

  void DrawLegend() {
    const double line = labels_.height();
    double top = plot_.bottom() + Scaled(kTickLength) + Scaled(kPadding) * 3 / 4 + 2 * line;
    painter_.setFont(labelFont_);
    for (const std::vector<LegendEntry>& row : legend_) {
      double rowWidth = -Scaled(kLegendSpacing);
      for (const LegendEntry& entry : row)
        rowWidth += Scaled(kLegendSpacing) + entry.width;
      double x = plot_.center().x() - rowWidth / 2;
      const double middle = top + line / 2;
      for (const LegendEntry& entry : row) {
        double textLeft;
        if (entry.pen) {
          painter_.setPen(*entry.pen);
          painter_.drawLine(QPointF(x, middle), QPointF(x + Scaled(kLegendSample), middle));
          textLeft = x + Scaled(kLegendSample);
        } else {
          painter_.setPen(QPen(kPaper, Scaled(0.8)));
          painter_.setBrush(kMarker);
          painter_.drawPolygon(MarkerShape(
              QPointF(x + Scaled(kMarkerWidth) / 2, middle + Scaled(kMarkerHeight) / 2), scale_));
          painter_.setBrush(Qt::NoBrush);
          textLeft = x + Scaled(kMarkerWidth);
        }
        textLeft += labels_.averageCharWidth();
        painter_.setPen(kText);
        painter_.drawText(QRectF(textLeft, top, x + entry.width - textLeft, line),
                          Qt::AlignLeft | Qt::AlignVCenter, entry.text);
        x += entry.width + Scaled(kLegendSpacing);
      }
      top += line;
    }
  }

  QPainter& painter_;
  QRectF bounds_;
  const LogFrequencyChart& chart_;
  double scale_;
  QFont labelFont_;
  QFont titleFont_;
  QFont markerFont_;
  QFontMetricsF labels_;
  std::vector<QPen> pens_;
  Range frequencies_;
  Range values_;
  QRectF plot_;
  std::vector<std::vector<LegendEntry>> legend_;
  bool linearFrequency_;
  std::optional<FrequencyAxis> frequencyAxis_;
  std::optional<ValueAxis> valueAxis_;
};

}  // namespace

QString ChartFace() {
  return QFontInfo(QGuiApplication::font()).family();
}

double ChartFrame::FrequencyAt(double x) const {
  const double share = (x - plot.left()) / plot.width();
  if (linearFrequency) return lowestFrequency + share * (highestFrequency - lowestFrequency);
  return lowestFrequency * std::pow(highestFrequency / lowestFrequency, share);
}

double ChartFrame::X(double frequency) const {
  const double share =
      linearFrequency
          ? (frequency - lowestFrequency) / (highestFrequency - lowestFrequency)
          : std::log(frequency / lowestFrequency) / std::log(highestFrequency / lowestFrequency);
  return plot.left() + share * plot.width();
}

double ChartFrame::ValueAt(double y) const {
  const double share = (plot.bottom() - y) / plot.height();
  return lowestValue + share * (highestValue - lowestValue);
}

ChartFrame DrawChart(QPainter& painter, const QRectF& bounds, const LogFrequencyChart& chart,
                     const std::optional<ChartView>& view) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  ChartDrawing drawing(painter, bounds, chart, view);
  drawing.Draw();
  painter.restore();
  return drawing.Frame();
}

}  // namespace ombrix::charts
