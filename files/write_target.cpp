#include "files/write_target.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <string_view>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ombrix::files {
namespace {

constexpr int kMostLinks = 40;  // as the kernel follows in one path
constexpr int kNameAttempts = 100;
constexpr std::size_t kSuffixLength = 8;
// Room for the dot and the suffix within a file name's 255 bytes.
constexpr std::size_t kLongestNameKept = 200;

std::string_view FolderOf(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  return path.substr(0, slash + 1);
}

// The target a link names, which is relative to the link's own folder unless absolute.
std::string LinkTarget(const std::string& link, int& error) {
  std::array<char, PATH_MAX> text{};
  const ssize_t length = readlink(link.c_str(), text.data(), text.size());
  if (length < 0 || static_cast<std::size_t>(length) >= text.size()) {
    error = length < 0 ? errno : ENAMETOOLONG;
    return {};
  }
  const std::string_view named(text.data(), static_cast<std::size_t>(length));
  if (named.starts_with('/')) return std::string(named);
  return std::string(FolderOf(link)) + std::string(named);
}

// A link that names no path but which the kernel follows all the same, as /proc/self/fd/1 to
// "pipe:[1234]": what it reaches is written in place, through the link as given.
void FindWhatOnlyTheKernelReaches(const std::string& path, WriteTarget& target) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode))
    return;
  target = WriteTarget{.kind = WriteTarget::Kind::kInPlace,
                       .path = path,
                       .finalName = false,
                       .device = status.st_dev,
                       .inode = status.st_ino,
                       .format = status.st_mode & S_IFMT};
}

// Whether `link` may be followed by the rule the kernel applies when fs.protected_symlinks is
// set, applied here whatever the setting: a link in a sticky folder that anyone may write (as
// /tmp) is followed only when it is ours or its folder owner's, so that another user's link
// there cannot turn our write onto a file of our own.
bool MayFollow(const std::string& link, const struct stat& linkStatus) {
  const std::string_view folder = FolderOf(link);
  struct stat folderStatus {};
  if (stat(folder.empty() ? "." : std::string(folder).c_str(), &folderStatus) != 0) return false;
  const bool sharedSticky =
      (folderStatus.st_mode & S_ISVTX) != 0 && (folderStatus.st_mode & S_IWOTH) != 0;
  return !sharedSticky || linkStatus.st_uid == geteuid() ||
         linkStatus.st_uid == folderStatus.st_uid;
}

// Eight letters or digits from the kernel's randomness, else from the process, the clock and
// a count: a clash with a name that is there costs only another attempt.
std::string RandomSuffix() {
  constexpr std::string_view kLetters =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::atomic<std::uint64_t> count{0};
  std::uint64_t number = 0;
  if (getrandom(&number, sizeof number, GRND_NONBLOCK) != sizeof number) {
    number =
        (static_cast<std::uint64_t>(getpid()) << 40) ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        ++count;
  }
  std::string suffix;
  for (std::size_t k = 0; k < kSuffixLength; ++k, number /= kLetters.size())
    suffix += kLetters[number % kLetters.size()];
  return suffix;
}

}  // namespace

WriteTarget FindWriteTarget(const std::string& path) {
  WriteTarget target{.path = path};
  for (int links = 0;; ++links) {
    struct stat status {};
    if (lstat(target.path.c_str(), &status) != 0) {
      if (errno != ENOENT) target.error = errno;
      if (errno == ENOENT && links > 0) FindWhatOnlyTheKernelReaches(path, target);
      return target;
    }
    target.device = status.st_dev;
    target.inode = status.st_ino;
    target.format = status.st_mode & S_IFMT;
    if (S_ISREG(status.st_mode)) {
      target.kind = WriteTarget::Kind::kRegular;
      target.mode = status.st_mode & 07777;
      target.owner = status.st_uid;
      target.group = status.st_gid;
      return target;
    }
    if (!S_ISLNK(status.st_mode)) {
      target.kind = WriteTarget::Kind::kInPlace;
      return target;
    }
    if (links == kMostLinks || !MayFollow(target.path, status)) {
      target.error = links == kMostLinks ? ELOOP : EACCES;
      return target;
    }
    target.path = LinkTarget(target.path, target.error);
    if (target.error != 0) return target;
  }
}

int OpenFolderOf(const std::string& target, std::string& name) {
  const std::string_view folder = FolderOf(target);
  name = target.substr(folder.size());
  const std::string folderPath = folder.empty() ? "." : std::string(folder);
  const int descriptor = open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor >= 0 || errno != EACCES) return descriptor;
  return open(folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

int CreateFileBeside(int folder, const std::string& name, std::string& temporary) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = '.' + name.substr(0, kLongestNameKept) + '.' + RandomSuffix();
    const int descriptor =
        openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;  // errno is EEXIST
}

}  // namespace ombrix::files
