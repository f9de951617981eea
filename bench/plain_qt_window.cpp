// The yardstick for the program's start-up: a plain Qt Widgets window with the program's
// controls (five panels, two bars, 14 labels, 30 fields, four buttons, two lists, a hidden
// combo box and a menu), placed by pixel geometry with their own fonts as the program places
// them, and a hidden second window with a text area. No layer, style or creation step.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

namespace {

const QStringList kUnits{"dBuv", "dBmV", "dBV", "dBuA", "dBmA", "dBA", "dBpW", "dBm", "dBW",
                         "uV",   "mV",   "V",   "uA",   "mA",   "A",   "pW",   "mW",  "W"};
const QStringList kRows{"VSWR", "Refl.Coef", "ReturnLoss", "Mismatch"};

QFont Tahoma(int pixels) {
  QFont font("Tahoma");
  font.setPixelSize(pixels);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

template <typename Widget>
Widget* Place(QWidget* parent, int left, int top, int width, int height) {
  auto* widget = new Widget(parent);
  widget->setGeometry(left, top, width, height);
  widget->setFont(Tahoma(16));
  return widget;
}

QFrame* Panel(QWidget* parent, int left, int top, int width, int height) {
  auto* panel = new QFrame(parent);
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(left, top, width, height);
  return panel;
}

void Label(QWidget* parent, int left, int top, const QString& text) {
  Place<QLabel>(parent, left, top, 90, 19)->setText(text);
}

void Field(QWidget* parent, int left, int top, int width, const QString& text) {
  Place<QLineEdit>(parent, left, top, width, 24)->setText(text);
}

void Button(QWidget* parent, int left, int top, int width, const QString& text) {
  Place<QPushButton>(parent, left, top, width, 25)->setText(text);
}

void List(QWidget* parent, int left, int top, int width, int height, const QStringList& items) {
  auto* list = Place<QListWidget>(parent, left, top, width, height);
  list->addItems(items);
  list->setCurrentRow(0);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (QFile::exists("/usr/share/wine/fonts/tahoma.ttf"))
    QFontDatabase::addApplicationFont("/usr/share/wine/fonts/tahoma.ttf");

  QWidget window;
  window.setWindowTitle("Plain Qt window");
  window.setFont(Tahoma(11));
  window.resize(596, 800);
  auto* menu = new QMenuBar(&window);
  menu->setGeometry(0, 0, 596, 19);
  menu->addAction("about");
  auto* client = new QWidget(&window);
  client->setGeometry(0, 19, 596, 781);

  QFrame* level = Panel(client, 0, 0, 329, 717);
  new QWidget(client);  // the splitter bar between the level panel and the right side
  Label(level, 16, 37, "From");
  Label(level, 191, 19, "dBuV");
  Button(level, 242, 15, 75, "Calculate");
  Button(level, 79, 56, 45, "Clear");
  Field(level, 79, 15, 106, "1");
  List(level, 8, 59, 65, 625, kUnits);
  for (int i = 0; i < kUnits.size(); ++i)
    Field(level, 200, 24 * i + 70, 121, kUnits[i]);

  QFrame* strip = Panel(client, 0, 717, 596, 64);
  Label(strip, 8, 9, "Z [Ohm]");
  Field(strip, 8, 28, 65, "50");
  auto* styles = Place<QComboBox>(strip, 95, 6, 57, 21);
  styles->addItems({"Plain", "Auric"});
  styles->hide();

  QFrame* right = Panel(client, 332, 0, 264, 717);
  new QWidget(right);  // the splitter bar between the gain and reflection panels
  QFrame* gain = Panel(right, 1, 1, 262, 402);
  int top = 11;
  for (const char* caption : {"Vin[V]", "Vout[V]", "linear gain", "voltage gain", "power gain"})
    Label(gain, 8, top += 25, caption);
  Button(gain, 82, 62, 75, "Calculate");
  for (const char* text : {"1", "1", "", "dB", "dB"})
    Field(gain, 104, top += 27, 149, text);

  QFrame* reflection = Panel(right, 1, 405, 262, 311);
  Label(reflection, 32, 16, "From");
  Label(reflection, 24, 271, "");
  Button(reflection, 136, 41, 75, "Calculate");
  List(reflection, 5, 41, 125, 80, {"VSWR", "Refl.Coef", "ReturnLoss [dB]"});
  Field(reflection, 88, 14, 162, "2");
  for (int i = 0; i < kRows.size(); ++i) {
    Label(reflection, 30, 24 * i + 200, kRows[i]);
    Field(reflection, 140, 24 * i + 200, 112, i >= 2 ? "dB" : "");
  }

  QWidget about;
  about.setWindowTitle("about");
  about.resize(313, 234);
  Place<QPlainTextEdit>(&about, 8, 8, 297, 218)->setPlainText("Memo1");

  window.show();
  return application.exec();
}
