#include "toolkit/style_manager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "toolkit/application.h"

namespace ombrix::toolkit {
namespace {

constexpr char kStyleFolder[] = ":/ombrix/styles";

QString& ActiveName() {
  static QString name = kPlainStyle;
  return name;
}

QFileInfoList StyleSheets() {
  return QDir(kStyleFolder).entryInfoList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
}

QString LoadSheet(const QFileInfo& sheet) {
  QFile file(sheet.filePath());
  file.open(QIODevice::ReadOnly | QIODevice::Text);
  return QString::fromUtf8(file.readAll());
}

}  // namespace

StyleNotFound::StyleNotFound(const QString& name)
    : std::runtime_error(QStringLiteral("Style '%1' not found").arg(name).toStdString()) {}

QStringList StyleManager::StyleNames() {
  QStringList names{kPlainStyle};
  for (const QFileInfo& sheet : StyleSheets())
    names.append(sheet.completeBaseName());
  return names;
}

QString StyleManager::ActiveStyle() {
  return ActiveName();
}

void StyleManager::SetStyle(const QString& name) {
  if (name.compare(ActiveName(), Qt::CaseInsensitive) == 0) return;
  if (name.compare(kPlainStyle, Qt::CaseInsensitive) == 0) {
    qApp->setStyleSheet(QString());
    ActiveName() = kPlainStyle;
    return;
  }
  for (const QFileInfo& sheet : StyleSheets()) {
    if (name.compare(sheet.completeBaseName(), Qt::CaseInsensitive) == 0) {
      qApp->setStyleSheet(LoadSheet(sheet));
      ActiveName() = sheet.completeBaseName();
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
