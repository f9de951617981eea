// The files a page has read, by what names them, each kept with the stamp it had when read
// (file_stamp.h): a file whose stamp has changed is read again, and says so, one that is no
// FIFO, device or folder is refused unread, and what a round of evaluation did not name is
// forgotten at its end. Used by one evaluation at a time.
//
//   FreshFiles<LimitLine> limits;
//   const auto& read = limits.Get("class-b.limit", "class-b.limit", [] { return ReadLimit(...); });
//   limits.EndRound();
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "sweeps/emission_files.h"
#include "toolbox/file_stamp.h"

namespace ombrix::toolbox {

template <typename Content>
class FreshFiles {
 public:
  struct Read {
    std::shared_ptr<const sweeps::FileResult<Content>> result;
    bool readAgain = false;  // the file changed on disk after it was first read
  };

  // What `read()` gives for `key`, read again only where the file at `path` has changed since
  // it was read; `path` is empty where the key names no file (a constant, a built-in name).
  template <typename ReadFile>
  const Read& Get(const std::string& key, const std::string& path, ReadFile read) {
    if (auto found = now_.find(key); found != now_.end()) return found->second.read;
    const FileStamp stamp = path.empty() ? FileStamp{} : StampOf(path);
    const auto last = last_.find(key);
    if (last != last_.end() && last->second.stamp == stamp)
      return now_.emplace(key, std::move(last->second)).first->second.read;
    Entry entry{stamp, {nullptr, last != last_.end()}};
    if (std::optional<sweeps::FileError> refusal = RefusalOfKind(path, stamp))
      entry.read.result = std::make_shared<const sweeps::FileResult<Content>>(std::move(*refusal));
    else
      entry.read.result = std::make_shared<const sweeps::FileResult<Content>>(read());
    return now_.emplace(key, std::move(entry)).first->second.read;
  }

  // Forgets the files this round did not ask for.
  void EndRound() {
    last_ = std::move(now_);
    now_.clear();
  }

 private:
  struct Entry {
    FileStamp stamp;
    Read read;
  };
  std::map<std::string, Entry> last_;
  std::map<std::string, Entry> now_;
};

}  // namespace ombrix::toolbox
