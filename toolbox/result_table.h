// The results of a tool: one row per quantity with its name, its number, its unit and a
// button that copies the number. Rows show nothing until a calculation writes them. Units are
// shown in their symbols, and a screen reader reads each number with its unit.
//
//   row {"return loss", "dB"} given the text "6.990 dB":  "Return loss", "6.990", "dB"
//   row {"field", "dBuV/m"} given "140.0 dBuV/m":  "Field", "140.0", "dBµV/m"; the number is
//   announced as "140.0 dBµV/m", described as "Field"
//   row {"frequency", ""} given the number "10" in "GHz":  "Frequency", "10", "GHz"
#pragma once

#include <QLabel>
#include <QString>
#include <QToolButton>
#include <QWidget>
#include <optional>
#include <vector>

namespace ombrix::toolbox {

struct ResultName {
  QString quantity;  // "return loss"
  QString unit;      // "dB", or none
};

class ResultTable : public QWidget {
 public:
  // The rows fill `columns` columns side by side, top to bottom and then left to right.
  ResultTable(const std::vector<ResultName>& rows, int columns, QWidget* parent = nullptr);

  int RowCount() const { return static_cast<int>(rows_.size()); }
  // The row's name as the calculator spells it, and its unit as the table shows it: the name's,
  // or the one last given with SetNumberInUnit.
  const ResultName& Name(int row) const { return rows_.at(Index(row)).name; }
  const QString& UnitShown(int row) const { return rows_.at(Index(row)).unit; }
  // The number as shown, without its unit; empty while the row shows nothing.
  QString Number(int row) const { return rows_.at(Index(row)).number->text(); }
  QLabel* NumberLabel(int row) const { return rows_.at(Index(row)).number; }
  std::optional<long double> Value(int row) const { return rows_.at(Index(row)).value; }
  QToolButton* CopyButton(int row) const { return rows_.at(Index(row)).copy; }

  // A calculator's text for the row: the number, a blank and the unit, or the unit alone
  // where the row is reset.
  void SetText(int row, const QString& text);
  // A number in a unit of its own, such as a prefixed one, "10" in "GHz", shown as given; until
  // the next SetText, which shows the name's unit again.
  void SetNumberInUnit(int row, const QString& number, const QString& unit);
  void SetValue(int row, std::optional<long double> value) { rows_.at(Index(row)).value = value; }
  void Clear();

  std::vector<QWidget*> FocusOrder() const;

 private:
  struct Row {
    ResultName name;
    QString unit;  // as shown
    QLabel* number;
    QLabel* unitLabel;
    QToolButton* copy;
    std::optional<long double> value;
  };
  static std::size_t Index(int row) { return static_cast<std::size_t>(row); }
  void ShowNumber(Row& shown, const QString& number, const QString& unit);

  std::vector<Row> rows_;
};

// "return loss" → "Return loss".
QString Capitalised(const QString& text);

}  // namespace ombrix::toolbox
