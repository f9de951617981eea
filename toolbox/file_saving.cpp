/*
 * Wraps files::WriteFile and charts::WritePictureFile for the toolbox pages. Each Qt path is
 * turned into the system's bytes with QFile::encodeName, and each write is asked to refuse a FIFO
 * that has no reader. When a write fails, its error text is turned back into a QString through the
 * local 8-bit encoding.
 */
#include "toolbox/file_saving.h"

#include <QFile>
#include <string>

#include "files/file_output.h"

namespace ombrix::toolbox {
namespace {

// Decodes exactly text.size() bytes, so a message holding a zero byte is still taken whole.
QString LocalText(const std::string& text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<QString> SaveFile(const QString& path, std::string_view bytes) {
  const std::optional<std::string> error = files::WriteFile(
      QFile::encodeName(path).toStdString(), bytes, files::FifoReader::kRefuseWithout);
  // No error from below means the write succeeded, so the result stays empty.
  if (!error) return std::nullopt;
  return LocalText(*error);
}

std::optional<QString> SaveFile(const QString& path, const QByteArray& bytes) {
  // Views the QByteArray's bytes in place and hands them to the string_view overload.
  return SaveFile(path,
                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

std::optional<QString> SavePicture(const QString& path, const charts::PictureLayout& layout,
                                   const charts::PaintPicture& paint, const QString& title) {
  const std::optional<std::string> error =
      charts::WritePictureFile(QFile::encodeName(path).toStdString(), layout, paint,
                               {title, files::FifoReader::kRefuseWithout});
  if (!error) return std::nullopt;
  return LocalText(*error);
}

}  // namespace ombrix::toolbox
