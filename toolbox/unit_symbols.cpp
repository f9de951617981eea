#include "toolbox/unit_symbols.h"

#include <QRegularExpression>

namespace ombrix::toolbox {

QString ShownUnit(const QString& unit) {
  if (unit == QStringLiteral("ohm")) return QStringLiteral("Ω");
  // Micro: a "u" before a unit's letter at the start of the unit, after "dB", "/" or "(";
  // the main window's "dBuv" writes the volt in small.
  static const QRegularExpression micro(QStringLiteral("(^|dB|/|\\()u([A-Za-z])"));
  // Squared: a "2" right after a metre, not part of a number.
  static const QRegularExpression squared(QStringLiteral("m2(?![0-9])"));
  QString shown = unit;
  QRegularExpressionMatch match = micro.match(shown);
  while (match.hasMatch()) {
    const QString letter =
        match.captured(2) == QStringLiteral("v") ? QStringLiteral("V") : match.captured(2);
    shown.replace(match.capturedStart(), match.capturedLength(),
                  match.captured(1) + QStringLiteral("µ") + letter);
    match = micro.match(shown, match.capturedStart() + match.captured(1).size() + 2);
  }
  shown.replace(squared, QStringLiteral("m²"));
  return shown;
}

}  // namespace ombrix::toolbox
