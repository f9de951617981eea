#include "toolbox/toolbox_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "arithmetic/number_text.h"
#include "toolbox/tools.h"

namespace ombrix::toolbox {
namespace {

constexpr char kToolKey[] = "window/tool";
constexpr char kDigitsKey[] = "window/digits";
constexpr char kGeometryKey[] = "window/geometry";
constexpr QSize kFirstRunSize(1100, 760);
// Room for the list, the entries and a few results; the rest scrolls.
constexpr QSize kMinimumSize(720, 480);
// Ctrl+1 to Ctrl+9 choose the first nine tools.
constexpr int kShortcutCount = 9;

}  // namespace

ToolboxWindow::ToolboxWindow(QString settingsFile, QWidget* parent)
    : QWidget(parent),
      settingsFile_(std::move(settingsFile)),
      tools_(new QListWidget(this)),
      digits_(new QSpinBox(this)),
      stack_(new QStackedWidget(this)) {
  setWindowTitle(tr("Harnwick Ombrix Toolbox"));
  setMinimumSize(kMinimumSize);
  setAccessibleName(windowTitle());

  tools_->setAccessibleName(tr("Tools"));
  tools_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

  digits_->setRange(ResultFormat::kMinDigits, ResultFormat::kMaxDigits);
  digits_->setValue(ToolPage::kDefaultDigits);
  digits_->setAccessibleName(tr("Significant digits of every result"));
  auto* digitsCaption = new QLabel(tr("Significant &digits"), this);
  digitsCaption->setBuddy(digits_);
  digitsCaption->setAccessibleName(tr("Significant digits"));

  for (ToolPage* page : MakeTools())
    AddTool(page);
  tools_->setMaximumWidth(tools_->sizeHintForColumn(0) + 4 * tools_->frameWidth() +
                          fontMetrics().horizontalAdvance(QStringLiteral("MM")));

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(stack_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setFocusPolicy(Qt::NoFocus);

  auto* header = new QHBoxLayout;
  header->addStretch();
  header->addWidget(digitsCaption);
  header->addWidget(digits_);
  auto* right = new QVBoxLayout;
  right->addLayout(header);
  right->addWidget(scroll, 1);
  auto* sides = new QHBoxLayout(this);
  sides->addWidget(tools_);
  sides->addLayout(right, 1);

  connect(tools_, &QListWidget::currentRowChanged, stack_, &QStackedWidget::setCurrentIndex);
  for (int tool = 0; tool < std::min(ToolCount(), kShortcutCount); ++tool) {
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + tool)), this);
    connect(shortcut, &QShortcut::activated, this, [this, tool] {
      tools_->setCurrentRow(tool);
      tools_->setFocus();
    });
  }

  tools_->setCurrentRow(0);
  RestoreSettings();
  for (ToolPage* page : pages_)
    page->SetDigits(digits_->value());
  connect(digits_, &QSpinBox::valueChanged, this, [this](int digits) {
    for (ToolPage* page : pages_)
      page->SetDigits(digits);
  });
  ApplyFocusOrder();
}

QString ToolboxWindow::DefaultSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/harnwick-ombrix/toolbox.ini");
}

ToolPage& ToolboxWindow::CurrentPage() const {
  return Page(tools_->currentRow());
}

void ToolboxWindow::AddTool(ToolPage* page) {
  const int number = ToolCount() + 1;
  auto* item = new QListWidgetItem(page->Title(), tools_);
  item->setToolTip(number <= kShortcutCount ? tr("%1 (Ctrl+%2)").arg(page->Title()).arg(number)
                                            : page->Title());
  stack_->addWidget(page);
  pages_.push_back(page);
  page->SetFocusOrderListener([this] { ApplyFocusOrder(); });
}

void ToolboxWindow::SaveSettings() const {
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(kToolKey, tools_->currentRow());
  settings.setValue(kDigitsKey, digits_->value());
  settings.setValue(kGeometryKey, saveGeometry());
  for (const ToolPage* page : pages_)
    page->SaveTo(settings);
}

void ToolboxWindow::RestoreSettings() {
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  for (ToolPage* page : pages_)
    page->RestoreFrom(settings);
  const int tool = settings.value(kToolKey, 0).toInt();
  if (tool >= 0 && tool < ToolCount()) tools_->setCurrentRow(tool);
  digits_->setValue(settings.value(kDigitsKey, ToolPage::kDefaultDigits).toInt());
  if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
    // First run: room for the largest tool beside the list, within the screen.
    resize(kFirstRunSize.boundedTo(screen()->availableSize() * 0.9));
  }
}

void ToolboxWindow::ApplyFocusOrder() {
  std::vector<QWidget*> order{tools_, digits_};
  for (const ToolPage* page : pages_)
    for (QWidget* widget : page->FocusOrder())
      order.push_back(widget);
  for (std::size_t i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);
}

void ToolboxWindow::closeEvent(QCloseEvent* event) {
  SaveSettings();
  QWidget::closeEvent(event);
}

}  // namespace ombrix::toolbox
