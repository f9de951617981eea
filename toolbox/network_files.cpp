#include "toolbox/network_files.h"

#include <QFile>
#include <QFileInfo>
#include <variant>

namespace ombrix::toolbox {

QString NetworkFile::Name() const {
  return QFileInfo(path).fileName();
}

void NetworkFile::ShowParameters(const std::vector<sweeps::Parameter>& shown) {
  sweep.reset();
  if (!data) return;
  std::vector<sweeps::Parameter> parameters;
  for (const sweeps::Parameter parameter : shown)
    if (parameter.to < data->ports && parameter.from < data->ports) parameters.push_back(parameter);
  // No parameters would be every parameter to the sweep.
  if (parameters.empty()) return;
  sweep = std::make_unique<sweeps::SparameterSweep>(
      *data, sweeps::SweepChoice{std::move(parameters), {}, {}, false});
}

NetworkFile ReadNetworkFile(const QString& path) {
  NetworkFile file;
  file.path = path;
  sweeps::TouchstoneResult read =
      sweeps::ReadTouchstoneFile(QFile::encodeName(path).toStdString(), std::nullopt);
  if (const auto* error = std::get_if<sweeps::FileError>(&read)) {
    file.problem = path;
    if (error->line > 0) file.problem += ':' + QString::number(error->line);
    file.problem += QStringLiteral(": ") + QString::fromStdString(error->reason);
    return file;
  }
  file.data = std::make_unique<sweeps::NetworkData>(std::get<sweeps::NetworkData>(std::move(read)));
  return file;
}

}  // namespace ombrix::toolbox
