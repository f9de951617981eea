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
  static PlainLook look{QApplication::style()->name(), QApplication::palette()};
  return look;
}

QString& ActiveName() {
  static QString name = kPlainStyle;
  return name;
}

QFileInfoList StyleFiles() {
  return QDir(kStyleFolder).entryInfoList({QStringLiteral("*.json")}, QDir::Files, QDir::Name);
}

QJsonObject LoadDescription(const QFileInfo& file) {
  QFile source(file.filePath());
  source.open(QIODevice::ReadOnly);
  const QJsonDocument description = QJsonDocument::fromJson(source.readAll());
  assert(description.isObject());
  return description.object();
}

QPalette WithColours(QPalette palette, const QJsonObject& colours) {
  const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
  for (auto colour = colours.begin(); colour != colours.end(); ++colour) {
    bool known = false;
    const int role = roles.keyToValue(colour.key().toLatin1().constData(), &known);
    assert(known);
    palette.setColor(static_cast<QPalette::ColorRole>(role), QColor(colour->toString()));
  }
  return palette;
}

// A key of "widgets" names a class, optionally with a boolean property that must be true:
// "QLineEdit" or "QLineEdit[readOnly]".
QByteArray ClassOf(const QString& key) {
  return key.section('[', 0, 0).toLatin1();
}

bool Matches(const QWidget& widget, const QString& key) {
  if (!widget.inherits(ClassOf(key).constData())) return false;
  const QString property = key.section('[', 1).chopped(key.contains('[') ? 1 : 0);
  return property.isEmpty() || widget.property(property.toLatin1().constData()).toBool();
}

class PaletteStyle : public QProxyStyle {
 public:
  explicit PaletteStyle(const QJsonObject& description)
      : QProxyStyle(QStyleFactory::create(kDrawing)),
        palette_(WithColours(baseStyle()->standardPalette(), description["palette"].toObject())),
        widgets_(description["widgets"].toObject()) {}

  QPalette standardPalette() const override { return palette_; }

  using QProxyStyle::polish;
  void polish(QWidget* widget) override {
    QProxyStyle::polish(widget);
    for (auto colours = widgets_.begin(); colours != widgets_.end(); ++colours) {
      if (Matches(*widget, colours.key()))
        widget->setPalette(WithColours(widget->palette(), colours->toObject()));
    }
  }

  using QProxyStyle::unpolish;
  void unpolish(QWidget* widget) override {
    for (auto colours = widgets_.begin(); colours != widgets_.end(); ++colours) {
      if (widget->inherits(ClassOf(colours.key()).constData())) widget->setPalette(QPalette());
    }
    QProxyStyle::unpolish(widget);
  }

 private:
  QPalette palette_;
  QJsonObject widgets_;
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
      auto* style = new PaletteStyle(LoadDescription(file));
      QApplication::setStyle(style);
      ApplyPalette(style->standardPalette());
      ActiveName() = file.completeBaseName();
      return;
    }
  }
  throw StyleNotFound(name);
}

bool StyleManager::TrySetStyle(const QString& name) {
  try {
    SetStyle(name);
    return true;
  } catch (const StyleNotFound& error) {
    Application& application = Application::Instance();
    application.Show({application.Title(), QString::fromStdString(error.what()),
                      Message::Kind::Error, Message::Button::Close});
    return false;
  }
}

}  // namespace ombrix::toolkit
