/*
 * Builds the toolbox window: a grouped tool list on the left and, on the right, a digits spin box
 * above a scroll area that holds a stack of tool pages. Pages are built lazily by Page, which
 * restores the page's entries from the INI file, adds it to the stack, gives it the current digits
 * and rebuilds the tab order. ShowTool then lets only the shown page claim size. The constructor
 * reads the saved tool, digits and geometry before it installs the list's choice listener, and
 * closeEvent writes them back, with each built page's entries, to the same file.
 */
#include "toolbox/toolbox_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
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

// Keys of the window's own values in the INI file, which the constructor reads and SaveSettings
// writes.
constexpr char kToolKey[] = "window/tool";
constexpr char kDigitsKey[] = "window/digits";
constexpr char kGeometryKey[] = "window/geometry";
// Used only when no saved geometry can be restored, and then capped at 90% of the screen's
// available size.
constexpr QSize kFirstRunSize(1440, 900);
// Room for the list, the entries and a few results; the rest scrolls.
constexpr QSize kMinimumSize(720, 480);
// Ctrl+1 to Ctrl+9 choose the first nine tools.
constexpr int kShortcutCount = 9;

}  // namespace

// pages_ starts with one null slot per tool; Page fills a slot the first time that tool is needed.
ToolboxWindow::ToolboxWindow(QString settingsFile, QWidget* parent)
    : QWidget(parent),
      settingsFile_(std::move(settingsFile)),
      tools_(new GroupedToolList(kShortcutCount, this)),
      digits_(new QSpinBox(this)),
      stack_(new QStackedWidget(this)),
      pages_(kToolCount, nullptr) {
  setWindowTitle(tr("Harnwick Ombrix Toolbox"));
  setMinimumSize(kMinimumSize);
  setAccessibleName(windowTitle());
  // Must come before the first page is built, and ChooseTool below builds one.
  PrepareTools();

  digits_->setRange(ResultFormat::kMinDigits, ResultFormat::kMaxDigits);
  // A starting value only: the digits from the settings replace it further down.
  digits_->setValue(ToolPage::kDefaultDigits);
  digits_->setAccessibleName(tr("Significant digits of every result"));
  auto* digitsCaption = new QLabel(tr("Significant &digits"), this);
  // The buddy lets the label's mnemonic, Alt+D, move focus to the spin box.
  digitsCaption->setBuddy(digits_);
  digitsCaption->setAccessibleName(tr("Significant digits"));

  auto* scroll = new QScrollArea(this);
  scroll->setWidget(stack_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  // Keeps the scroll area itself out of the tab chain, so Tab goes from the digits straight to the
  // page's widgets.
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

  CreateShortcuts();

  // The settings' tool and digits first: the page shown is then built once, with both.
  const QSettings settings(settingsFile_, QSettings::IniFormat);
  // A missing or non-numeric value reads as 0; an out-of-range number such as 20 or -1 falls back
  // to tool 0 where the tool is chosen.
  const int tool = settings.value(kToolKey, 0).toInt();
  digits_->setValue(settings.value(kDigitsKey, ToolPage::kDefaultDigits).toInt());
  // restoreGeometry fails on an empty or invalid byte array, which is what a first run reads.
  if (!restoreGeometry(settings.value(kGeometryKey).toByteArray())) {
    // First run: room for the largest tool beside the list, within the screen.
    resize(kFirstRunSize.boundedTo(screen()->availableSize() * 0.9));
  }
  // Installed before the first ChooseTool, so choosing the saved tool runs ShowTool and builds
  // that page.
  tools_->SetChoiceListener([this](int chosen) { ShowTool(chosen); });
  tools_->ChooseTool(tool >= 0 && tool < kToolCount ? tool : 0);
  // Each page already built follows every change; a page built later gets the current value from
  // Page.
  connect(digits_, &QSpinBox::valueChanged, this, [this](int digits) {
    for (ToolPage* page : pages_)
      if (page != nullptr) page->SetDigits(digits);
  });
  ToolList()->setFocus();
}

// Ctrl+1 … Ctrl+9 choose the first tools, Ctrl+F goes to the tools' filter.
void ToolboxWindow::CreateShortcuts() {
  // The min keeps the loop in range if there are fewer tools than shortcuts. Each lambda captures
  // its own index, so Ctrl+3 chooses tool 2.
  for (int tool = 0; tool < std::min(kToolCount, kShortcutCount); ++tool) {
    // The key codes of 1 to 9 are consecutive, so Key_1 + tool is the digit key one above tool.
    auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + tool)), this);
    connect(shortcut, &QShortcut::activated, this, [this, tool] {
      tools_->ChooseTool(tool);
      ToolList()->setFocus();
    });
  }
  // QKeySequence::Find is the platform's standard find key, Ctrl+F on most desktops.
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, this, [this] {
    ToolFilter()->setFocus();
    // Selecting the whole filter lets typing replace it instead of adding to it.
    ToolFilter()->selectAll();
  });
}

// A file in a folder of its own under the user's generic configuration location.
QString ToolboxWindow::DefaultSettingsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/harnwick-ombrix/toolbox.ini");
}

ToolPage& ToolboxWindow::Page(int tool) {
  // A reference to the slot, so assigning the new page stores it in pages_; at() throws
  // std::out_of_range for a tool outside the table.
  ToolPage*& page = pages_.at(static_cast<std::size_t>(tool));
  if (page == nullptr) {
    page = MakeToolPage(tool);
    // A fresh QSettings on the same file, read once when the page is built.
    page->RestoreFrom(QSettings(settingsFile_, QSettings::IniFormat));
    // The stack takes the page as its child, so the page is deleted with the window.
    stack_->addWidget(page);
    page->SetDigits(digits_->value());
    // A page whose focusable widgets change asks the window to rebuild the whole chain.
    page->SetFocusOrderListener([this] { ApplyFocusOrder(); });
    ApplyFocusOrder();
  }
  return *page;
}

void ToolboxWindow::ShowTool(int tool) {
  // Page builds the page if needed, so ShowTool works for a tool never shown before.
  ToolPage& shown = Page(tool);
  // The scroll area gives the stack the room the shown page needs, not the largest page's.
  for (ToolPage* page : pages_)
    if (page != nullptr)
      page->setSizePolicy(page == &shown ? QSizePolicy::Preferred : QSizePolicy::Ignored,
                          page == &shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
  stack_->setCurrentWidget(&shown);
}

// QSettings writes its values to the file no later than its destruction at the end of this method.
void ToolboxWindow::SaveSettings() const {
  QSettings settings(settingsFile_, QSettings::IniFormat);
  settings.setValue(kToolKey, CurrentTool());
  settings.setValue(kDigitsKey, digits_->value());
  settings.setValue(kGeometryKey, saveGeometry());
  // A page never built keeps what the file says of it.
  for (const ToolPage* page : pages_)
    if (page != nullptr) page->SaveTo(settings);
}

// Chains the filter, the list, the digits, then each built page's widgets in tool order.
void ToolboxWindow::ApplyFocusOrder() {
  std::vector<QWidget*> order{ToolFilter(), ToolList(), digits_};
  for (const ToolPage* page : pages_) {
    if (page == nullptr) continue;
    for (QWidget* widget : page->FocusOrder())
      order.push_back(widget);
  }
  // Links each widget to the next: n widgets give n - 1 links, so the three fixed widgets alone
  // give two.
  for (std::size_t i = 1; i < order.size(); ++i)
    setTabOrder(order[i - 1], order[i]);
}

void ToolboxWindow::closeEvent(QCloseEvent* event) {
  // Saves before the base handler accepts the close.
  SaveSettings();
  QWidget::closeEvent(event);
}

}  // namespace ombrix::toolbox
