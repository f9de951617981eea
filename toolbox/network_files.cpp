/*
 * Reads a Touchstone file into a NetworkFile and builds the sweep of its shown parameters.
 * ReadNetworkFile records the file's stamp first, which ChangedOnDisk later compares with the
 * current one. A refusal by file kind, or the reader's error, becomes the file's problem text, and
 * no data is kept.
 */
#include "toolbox/network_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <variant>

#include "sweeps/file_error.h"
#include "toolbox/system_names.h"

namespace ombrix::toolbox {

QString NetworkFile::Name() const {
  return QFileInfo(path).fileName();
}

void NetworkFile::ShowParameters(const std::vector<sweeps::Parameter>& shown) {
  // The old sweep is dropped first, so a file without data, or without any of the shown
  // parameters, ends up with none.
  sweep.reset();
  if (!data) return;
  std::vector<sweeps::Parameter> parameters;
  for (const sweeps::Parameter parameter : shown)
    if (parameter.to < data->ports && parameter.from < data->ports) parameters.push_back(parameter);
  // No parameters would be every parameter to the sweep.
  if (parameters.empty()) return;
  sweep = std::make_shared<const sweeps::SparameterSweep>(
      *data, sweeps::SweepChoice{std::move(parameters), {}, {}, false});
}

QString NetworkFile::Note() const {
  QStringList note;
  // The reading or read-again line comes first and the problem follows on its own line. A file
  // read cleanly the first time gives an empty note.
  if (reading)
    note << (readAgain
                 ? QCoreApplication::translate("SparamTool", "changed on disk, reading again…")
                 : QCoreApplication::translate("SparamTool", "reading…"));
  else if (readAgain)
    note << QCoreApplication::translate("SparamTool", "changed on disk, read again");
  if (!problem.isEmpty()) note << problem;
  return note.join('\n');
}

NetworkFile ReadNetworkFile(const QString& path) {
  NetworkFile file;
  file.path = path;
  const std::string systemPath = SystemPath(path);
  // The stamp is taken before the read, so an edit made during the read still shows as a change
  // afterwards.
  file.stamp = StampOf(systemPath);
  // A path of a refused kind never reaches the reader; its refusal is reported the same way a
  // reader's error is.
  std::optional<sweeps::FileError> refusal = RefusalOfKind(systemPath, file.stamp);
  sweeps::TouchstoneResult read = refusal ? sweeps::TouchstoneResult(std::move(*refusal))
                                          : sweeps::ReadTouchstoneFile(systemPath, std::nullopt);
  if (const auto* error = std::get_if<sweeps::FileError>(&read)) {
    file.problem = QString::fromStdString(sweeps::FileErrorText(*error, path.toStdString()));
    return file;
  }
  file.data =
      std::make_shared<const sweeps::NetworkData>(std::get<sweeps::NetworkData>(std::move(read)));
  return file;
}

bool ChangedOnDisk(const NetworkFile& file) {
  return StampOf(SystemPath(file.path)) != file.stamp;
}

}  // namespace ombrix::toolbox
