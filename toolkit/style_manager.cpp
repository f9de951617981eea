/*
 * Styles are switched for the whole application. Plain restores the Qt style name and palette
 * captured before the first change. Any other name is matched against the resource's JSON files
 * and loaded into a PaletteStyle, which draws with Fusion in the file's colours. The style gives
 * the application its palette, and while it polishes each widget it layers on the colours of the
 * per-class rules that widget matches. ActiveName holds the file's own spelling of the active
 * style; names are compared without regard to case.
 */
#include "toolkit/style_manager.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QPalette>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>
#include <cassert>
#include <utility>
#include <vector>

#include "toolkit/application.h"

namespace ombrix::toolkit {
namespace {

constexpr char kStyleFolder[] = ":/ombrix/styles";
constexpr char kDrawing[] = "Fusion";

// How the program looked before any style was applied.
struct PlainLook {
  QString styleName;
  QPalette palette;
};

PlainLook& Plain() {
  // SetStyle calls this before setting any style, so the first call records the look of that
  // moment.
  static PlainLook look{QApplication::style()->name(), QApplication::palette()};
  return look;
}

QString& ActiveName() {
  // The initial value makes SetStyle("plain") at startup return without changing anything.
  static QString name = kPlainStyle;
  return name;
}

QFileInfoList StyleFiles() {
  // Only files are listed, sorted by name, so StyleNames and the lookup follow that order.
  return QDir(kStyleFolder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

QJsonObject LoadDescription(const QFileInfo& file) {
  QFile source(file.filePath());
  source.open(QIODevice::ReadOnly);
  const QJsonDocument description = QJsonDocument::fromJson(source.readAll());
  // In debug builds, this checks that the file holds a JSON object.
  assert(description.isObject());
  return description.object();
}

// Colour roles of QPalette, each with the colour a style gives it.
using ColourRoles = std::vector<std::pair<QPalette::ColorRole, QColor>>;

ColourRoles ReadColours(const QJsonObject& colours) {
  const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
  ColourRoles read;
  for (auto colour = colours.begin(); colour != colours.end(); ++colour) {
    bool known = false;
    // Each key must be the name of a ColorRole, such as "Window".
    const int role = roles.keyToValue(colour.key().toLatin1().constData(), &known);
    assert(known);
    read.emplace_back(static_cast<QPalette::ColorRole>(role), QColor(colour->toString()));
  }
  return read;
}

QPalette WithColours(QPalette palette, const ColourRoles& colours) {
  for (const auto& [role, colour] : colours)
    palette.setColor(role, colour);
  return palette;
}

// One key of "widgets" with its colours. A key names a class, optionally with a boolean
// property that must be true: "QLineEdit" or "QLineEdit[readOnly]".
struct WidgetRule {
  QByteArray className;
  QByteArray property;  // empty when every control of the class takes the colours
  ColourRoles colours;
};

std::vector<WidgetRule> ReadWidgetRules(const QJsonObject& widgets) {
  std::vector<WidgetRule> rules;
  for (auto colours = widgets.begin(); colours != widgets.end(); ++colours) {
    const QString& key = colours.key();
    // "QLineEdit[readOnly]" gives "readOnly]", and chopping one character leaves "readOnly".
    // "QLineEdit" gives an empty section and chops nothing.
    const QString property = key.section('[', 1).chopped(key.contains('[') ? 1 : 0);
    rules.push_back(
        {key.section('[', 0, 0).toLatin1(), property.toLatin1(), ReadColours(colours->toObject())});
  }
  return rules;
}

bool Matches(const QWidget& widget, const WidgetRule& rule) {
  // inherits also matches subclasses of the named class.
  return widget.inherits(rule.className.constData()) &&
         (rule.property.isEmpty() || widget.property(rule.property.constData()).toBool());
}

// The style's rules are read from its description once, when the style is set.
class PaletteStyle : public QProxyStyle {
 public:
  explicit PaletteStyle(const QJsonObject& description)
      : QProxyStyle(QStyleFactory::create(kDrawing)),
        palette_(WithColours(baseStyle()->standardPalette(),
                             ReadColours(description["palette"].toObject()))),
        widgetRules_(ReadWidgetRules(description["widgets"].toObject())) {}

  QPalette standardPalette() const override { return palette_; }

  using QProxyStyle::polish;
  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    for (const WidgetRule& rule : widgetRules_) {
      // Matching rules are layered in turn, so where two rules set the same role, the later one
      // wins.
      if (Matches(*widget, rule)) widget->setPalette(WithColours(widget->palette(), rule.colours));
    }
  }

  using QProxyStyle::unpolish;
  void unpolish(QWidget* widget) override {
    for (const WidgetRule& rule : widgetRules_) {
      // The palette is reset whatever the property, for every widget of a named class. Colours the
      // program gave such a widget itself are dropped along with the style's.
      if (widget->inherits(rule.className.constData())) widget->setPalette(QPalette());
    }
    QProxyStyle::unpolish(widget);
  }

 private:
  QPalette palette_;
  std::vector<WidgetRule> widgetRules_;
};

// Qt hands a new application palette to windows only once they are on the screen; hidden
// windows take it here.
void ApplyPalette(const QPalette& palette) {
  QApplication::setPalette(palette);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    QEvent change(QEvent::ApplicationPaletteChange);
    QApplication::sendEvent(window, &change);
  }
}

}  // namespace

StyleNotFound::StyleNotFound(const QString& name)
    : std::runtime_error(QStringLiteral("Style '%1' not found").arg(name).toStdString()) {}

QStringList StyleManager::StyleNames() {
  QStringList names{kPlainStyle};
  for (const QFileInfo& file : StyleFiles())
    names.append(file.completeBaseName());
  return names;
}

QString StyleManager::ActiveStyle() {
  return ActiveName();
}

void StyleManager::SetStyle(const QString& name) {
  // A name that is already active returns at once, and nothing is reloaded.
  if (name.compare(ActiveName(), Qt::CaseInsensitive) == 0) return;
  const PlainLook& plain = Plain();
  if (name.compare(kPlainStyle, Qt::CaseInsensitive) == 0) {
    QApplication::setStyle(plain.styleName);
    ApplyPalette(plain.palette);
    ActiveName() = kPlainStyle;
    return;
  }
  for (const QFileInfo& file : StyleFiles()) {
    if (name.compare(file.completeBaseName(), Qt::CaseInsensitive) == 0) {
      // QApplication::setStyle takes ownership of the style object.
      auto* style = new PaletteStyle(LoadDescription(file));
      QApplication::setStyle(style);
      ApplyPalette(style->standardPalette());
      // The file's spelling is kept, so SetStyle("auric") makes ActiveStyle() return "Auric".
      ActiveName() = file.completeBaseName();
      return;
    }
  }
  // This is reached only when no file's base name matches.
  throw StyleNotFound(name);
}

bool StyleManager::TrySetStyle(const QString& name) {
  try {
    SetStyle(name);
    return true;
  } catch (const StyleNotFound& error) {
    Application& application = Application::Instance();
    // The box carries the application title and the exception text, for example "Style 'Neon' not
    // found".
    application.Show({application.Title(), QString::fromStdString(error.what()),
                      Message::Kind::Error, Message::Button::Close});
    return false;
  }
}

}  // namespace ombrix::toolkit
