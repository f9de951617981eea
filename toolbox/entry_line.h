// One entry of a tool: its caption, the field the user types into, its unit (a fixed text or
// a list to choose from) and, under the field, the line that says why the entry is not a
// number. The field's text is the user's alone: the calculators read a copy of it. Units are
// given as the calculators spell them and shown in their symbols ("dBuV" as "dBµV").
#pragma once

#include <QColor>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

namespace ombrix::toolbox {

// The colour of a line that says why something was not computed.
inline const QColor kProblemTextColour{176, 0, 32};

struct EntrySpec {
  QString key;      // names the entry in the settings file
  QString caption;  // "Resistance R"
  QString unit;     // a fixed unit, or none
  QString example;  // the textbook example the entry starts with on a first run
};

class EntryLine {
 public:
  // The caption, field and unit go into `row` of `grid`, the problem line into the row below.
  EntryLine(const EntrySpec& spec, QGridLayout& grid, int row, QWidget& parent);
  // The same, with the unit chosen from `units`, `exampleUnit` chosen to begin with. A blank
  // item in `units` is drawn as a separator and cannot be chosen.
  EntryLine(const EntrySpec& spec, const QStringList& units, int exampleUnit, QGridLayout& grid,
            int row, QWidget& parent);

  const QString& Key() const { return key_; }
  QString Caption() const { return caption_->text(); }
  QLineEdit* Field() const { return field_; }
  QComboBox* Units() const { return units_; }  // none where the unit is fixed
  QString Text() const { return field_->text(); }
  QString Unit() const;  // as shown
  // Sets the fixed unit of an entry without a list of units.
  void SetUnit(const QString& unit);
  QLabel* Problem() const { return problem_; }

  // Marks the field and shows `why` under it; an empty text unmarks it.
  void ShowProblem(const QString& why);

  void SetEnabled(bool enabled);
  // The entry's controls that take the keyboard focus, in reading order.
  std::vector<QWidget*> FocusOrder() const;

 private:
  void Place(QGridLayout& grid, int row, QWidget* unit);

  QString key_;
  QLabel* caption_;
  QLineEdit* field_;
  QLabel* unitLabel_ = nullptr;
  QComboBox* units_ = nullptr;
  QLabel* problem_;
};

}  // namespace ombrix::toolbox
