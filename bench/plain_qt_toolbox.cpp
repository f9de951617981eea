// The yardstick for the toolbox's start-up: a plain Qt Widgets window with the toolbox's
// controls in Qt layouts (a list of six tools, a spin box, and six pages in a scroll area with
// their captions, fields, unit lists, problem lines, result rows with copy buttons, "Copy all"
// buttons and, on two pages, a blank area the size of the chart). No calculation, settings,
// chart drawing or layer of ours.
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <vector>

namespace {

struct Page {
  const char* title;
  int choices;        // lists without a field
  int fixedEntries;   // fields with a fixed unit
  int listedEntries;  // fields with a list of units
  int unitsPerList;
  int removable;  // of the listed entries, those with a remove button
  int results;
  int columns;
  bool chart;
  int extraButtons;
};

const std::vector<Page> kPages{
    {"Reflection and power", 1, 1, 0, 0, 0, 6, 1, true, 0},
    {"Load impedance", 0, 3, 0, 0, 0, 7, 1, true, 0},
    {"Mismatch uncertainty", 1, 2, 0, 0, 0, 2, 1, false, 0},
    {"Adding levels", 0, 1, 2, 18, 2, 18, 2, false, 1},
    {"Gain or loss", 0, 2, 1, 18, 0, 18, 2, false, 0},
    {"Field strength", 0, 5, 1, 29, 0, 10, 1, false, 0},
};

void AddEntry(QWidget* page, QGridLayout* grid, int& row, int units, bool removable) {
  grid->addWidget(new QLabel("Entry", page), row, 0);
  grid->addWidget(new QLineEdit("50", page), row, 1);
  if (units > 0) {
    auto* list = new QComboBox(page);
    for (int unit = 0; unit < units; ++unit)
      list->addItem(QString("unit %1").arg(unit));
    grid->addWidget(list, row, 2);
  } else {
    grid->addWidget(new QLabel("Ω", page), row, 2);
  }
  if (removable) grid->addWidget(new QToolButton(page), row, 3);
  grid->addWidget(new QLabel(page), row + 1, 1, 1, 2);
  row += 2;
}

QWidget* MakePage(const Page& spec) {
  auto* page = new QWidget;
  auto* column = new QVBoxLayout;
  auto* grid = new QGridLayout;
  int row = 0;
  for (int choice = 0; choice < spec.choices; ++choice) {
    grid->addWidget(new QLabel("Given as", page), row, 0);
    auto* list = new QComboBox(page);
    list->addItems({"VSWR", "Reflection coefficient"});
    grid->addWidget(list, row, 1);
    row += 2;
  }
  for (int entry = 0; entry < spec.fixedEntries; ++entry)
    AddEntry(page, grid, row, 0, false);
  for (int entry = 0; entry < spec.listedEntries; ++entry)
    AddEntry(page, grid, row, spec.unitsPerList, entry < spec.removable);
  column->addLayout(grid);
  for (int button = 0; button < spec.extraButtons; ++button)
    column->addWidget(new QPushButton("Add", page));
  column->addWidget(new QLabel(page));

  auto* results = new QHBoxLayout;
  const int perColumn = (spec.results + spec.columns - 1) / spec.columns;
  QGridLayout* resultGrid = nullptr;
  for (int result = 0; result < spec.results; ++result) {
    if (result % perColumn == 0) results->addLayout(resultGrid = new QGridLayout);
    resultGrid->addWidget(new QLabel("Quantity", page), result % perColumn, 0);
    resultGrid->addWidget(new QLabel("1.234", page), result % perColumn, 1);
    resultGrid->addWidget(new QLabel("dB", page), result % perColumn, 2);
    auto* copy = new QToolButton(page);
    copy->setText("Copy");
    resultGrid->addWidget(copy, result % perColumn, 3);
  }
  column->addLayout(results);
  column->addWidget(new QPushButton("Copy all", page));
  column->addStretch();

  auto* body = new QHBoxLayout;
  body->addLayout(column, 3);
  if (spec.chart) {
    auto* chart = new QVBoxLayout;
    auto* area = new QWidget(page);
    area->setMinimumSize(220, 220);
    chart->addWidget(area, 1);
    chart->addWidget(new QPushButton("Save chart…", page));
    body->addLayout(chart, 2);
  }
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(spec.title, page));
  layout->addWidget(new QLabel("What the tool does.", page));
  layout->addLayout(body, 1);
  return page;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Plain Qt toolbox");
  auto* tools = new QListWidget(&window);
  auto* stack = new QStackedWidget;
  for (const Page& page : kPages) {
    tools->addItem(page.title);
    stack->addWidget(MakePage(page));
  }
  tools->setCurrentRow(0);
  auto* scroll = new QScrollArea(&window);
  scroll->setWidget(stack);
  scroll->setWidgetResizable(true);
  auto* digits = new QSpinBox(&window);
  digits->setRange(1, 17);
  auto* header = new QHBoxLayout;
  header->addStretch();
  header->addWidget(new QLabel("Significant digits", &window));
  header->addWidget(digits);
  auto* right = new QVBoxLayout;
  right->addLayout(header);
  right->addWidget(scroll, 1);
  auto* sides = new QHBoxLayout(&window);
  sides->addWidget(tools);
  sides->addLayout(right, 1);
  window.resize(1100, 760);
  window.show();
  return application.exec();
}
