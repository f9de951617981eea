// A Touchstone file open on the S-parameter page: read when opened and again when it has
// changed on disk (file_stamp.h), with the reader's reason where it cannot be
// ("amp.s2p:7: expected 9 numbers, found 8"), and the sweep of those shown parameters that
// the file has. A FIFO or a device is refused unread.
//
//   NetworkFile file = ReadNetworkFile("/data/amp.s2p");
//   file.ShowParameters({{0, 0}, {1, 0}});    S11 and S21, if the file has two ports or more
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "sweeps/sparameter_sweep.h"
#include "sweeps/touchstone.h"
#include "toolbox/file_stamp.h"

namespace ombrix::toolbox {

struct NetworkFile {
  QString path;
  std::shared_ptr<const sweeps::NetworkData> data;  // none where the file could not be read
  QString problem;                                  // why not: "FILE:LINE: reason"
  FileStamp stamp;                                  // the file's when it was read
  bool readAgain = false;                           // since it changed on disk
  bool reading = false;                             // waits for a read under way
  int serial = 0;                                   // names the latest read asked for
  // Over the shown parameters the file has, at the file's references; none where it has
  // none of them.
  std::shared_ptr<const sweeps::SparameterSweep> sweep;

  QString Name() const;  // without its folder
  // What to say under its name: that it is being read or was read again, and why it cannot
  // be read.
  QString Note() const;
  int Ports() const { return data ? data->ports : 0; }
  // Evaluates the sweep of those of `shown` that the file has.
  void ShowParameters(const std::vector<sweeps::Parameter>& shown);
};

// Reads the file with its port count from its .sNp name.
NetworkFile ReadNetworkFile(const QString& path);
// Whether the file's stamp has changed since it was read: it is to be read again.
bool ChangedOnDisk(const NetworkFile& file);

}  // namespace ombrix::toolbox
