// The results of a tool: one row per quantity with its name, its number, its unit and a
// button that copies the number. Rows show nothing until a calculation writes them. Each
// number's accessible name is its row's name and its description the number.
//
//   row {"return loss", "dB"} given the text "6.990 dB":  "Return loss", "6.990", "dB"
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
  const ResultName& Name(int row) const { return rows_.at(Index(row)).name; }
  // The number as shown, without its unit; empty while the row shows nothing.
  QString Number(int row) const { return rows_.at(Index(row)).number->text(); }
  std::optional<long double> Value(int row) const { return rows_.at(Index(row)).value; }
  QToolButton* CopyButton(int row) const { return rows_.at(Index(row)).copy; }

  // A calculator's text for the row: the number, a blank and the unit, or the unit alone
  // where the row is reset.
  void SetText(int row, const QString& text);
  void SetValue(int row, std::optional<long double> value) { rows_.at(Index(row)).value = value; }
  void Clear();

  std::vector<QWidget*> FocusOrder() const;

 private:
  struct Row {
    ResultName name;
    QLabel* number;
    QToolButton* copy;
    std::optional<long double> value;
  };
  static std::size_t Index(int row) { return static_cast<std::size_t>(row); }

  std::vector<Row> rows_;
};

// "return loss" → "Return loss".
QString Capitalised(const QString& text);

}  // namespace ombrix::toolbox
