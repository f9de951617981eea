#include "toolbox/file_saving.h"

#include <QFile>
#include <string>

#include "files/file_output.h"

namespace ombrix::toolbox {

std::optional<QString> SaveFile(const QString& path, std::string_view bytes) {
  const std::optional<std::string> error = files::WriteFile(
      QFile::encodeName(path).toStdString(), bytes, files::FifoReader::kRefuseWithout);
  if (!error) return std::nullopt;
  return QString::fromLocal8Bit(error->data(), static_cast<qsizetype>(error->size()));
}

std::optional<QString> SaveFile(const QString& path, const QByteArray& bytes) {
  return SaveFile(path,
                  std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace ombrix::toolbox
