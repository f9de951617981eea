/*
 * Implements the fields that actions use on a page. Reading an entry's copy records it as last
 * read, so a message appears under that entry. A result row reads back as its number, followed by
 * its unit when it has one.
 */
#include "toolbox/panel_fields.h"

namespace ombrix::toolbox {

EntryCopy::EntryCopy(EntryLine& line, EntryReadOrder& reads)
    : line_(line), reads_(reads), text_(line.Text().toStdString()) {}

std::string EntryCopy::Text() const {
  reads_.Read(*this);
  return text_;
}

void EntryReadOrder::Show(const std::string& message) {
  // A message shown before any entry was read is dropped.
  if (last_ != nullptr) last_->Line().ShowProblem(QString::fromStdString(message));
}

std::string ResultRowField::Text() const {
  const QString number = table_.Number(row_);
  const QString& unit = table_.Name(row_).unit;
  return (unit.isEmpty() ? number : number + ' ' + unit).toStdString();
}

QString NotANumberReason(const std::string& text, int code) {
  if (text.empty()) return QObject::tr("Enter a number.");
  // The code is the one-based byte position of the misfit; a position at or past the end means the
  // text stopped too soon.
  const auto position = static_cast<std::size_t>(code - 1);
  if (position >= text.size())
    return QObject::tr("Not a number yet: more must follow \"%1\".")
        .arg(QString::fromStdString(text));
  // The code counts bytes of the UTF-8 text; the user counts characters.
  const QString before = QString::fromUtf8(text.data(), static_cast<qsizetype>(position));
  const QString rest =
      QString::fromUtf8(text.data() + position, static_cast<qsizetype>(text.size() - position));
  // A character outside the Basic Multilingual Plane takes two UTF-16 units, so both are kept as
  // one misfit.
  const QString misfit = rest.left(rest.front().isHighSurrogate() ? 2 : 1);
  const QString what = misfit == QStringLiteral(" ") ? QObject::tr("a blank") : '"' + misfit + '"';
  // For example, text "12x" with code 3 gives position 2, before "12", misfit "x", and so
  // character 3.
  return QObject::tr("Not a number: %1 at character %2 does not fit.")
      .arg(what)
      .arg(before.size() + 1);
}

}  // namespace ombrix::toolbox
