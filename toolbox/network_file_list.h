// The S-parameter page's list of open Touchstone files: a line per file with its name in the
// file's colour (trace_colours.h), its Close button and what to say under it. Each file is
// read off the interface thread, "reading…" under its name meanwhile, so that opening a file
// of a million frequencies never blocks the window; one changed on disk is read again the
// same way.
//
//   list.Open({"/data/amp.s2p", "/data/pad.s2p"});   "reading…" under each name
//   ... both read: the change listener is told, list.Files()[0].data holds amp.s2p
#pragma once

#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "sweeps/sparameter_sweep.h"
#include "toolbox/background_runner.h"
#include "toolbox/network_files.h"

namespace ombrix::toolbox {

class NetworkFileList : public QWidget {
 public:
  explicit NetworkFileList(QWidget* parent);

  // Adds the files at the end of the list and reads them.
  void Open(const QStringList& paths);
  void Close(std::size_t index);
  // Marks the files changed on disk since they were read, their data dropped, and reads them
  // again; whether there was one. The change listener is told when they have been read.
  bool ReadChanged();
  // Evaluates the sweep of those of `shown` that each file has.
  void ShowParameters(const std::vector<sweeps::Parameter>& shown);

  const std::vector<NetworkFile>& Files() const { return files_; }
  // The most ports of a file read, at least 2.
  int Ports() const;
  // The line under the file's name: that it is being read or was read again, and why it
  // cannot be read.
  QLabel* Note(std::size_t index) const { return notes_.at(index); }
  std::vector<QWidget*> FocusOrder() const;
  BackgroundRunner& Reading() { return *reading_; }
  // Told when a file has been closed or read.
  void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

 private:
  // Reads the files that wait for a read not yet asked of the worker; each request's files are
  // read and shown in turn.
  void ReadWaiting();
  void Take(std::vector<NetworkFile> read);
  void ShowFiles();

  std::vector<NetworkFile> files_;
  std::vector<QLabel*> notes_;
  std::vector<QWidget*> closeButtons_;
  int serials_ = 0;        // counts the reads asked for, to match each result to its file
  int requestedUpTo_ = 0;  // the latest serial handed to the worker
  std::function<void()> changed_;
  std::unique_ptr<BackgroundRunner> reading_;  // destroyed first: it waits for its read
};

}  // namespace ombrix::toolbox
