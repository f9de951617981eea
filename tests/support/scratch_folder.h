// A test's own folder under the temporary folder, removed after the test with whatever the test
// made unwritable in it, and the files the test puts there and reads back byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>
#include <stdlib.h>

namespace ombrix_testing {

class ScratchFolderTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "ombrix-test-XXXXXX");
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    const auto writable = [this](const std::filesystem::path& path) {
      std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored_);
    };
    writable(folder_);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ignored_))
      if (entry.is_directory(ignored_) && !entry.is_symlink(ignored_)) writable(entry.path());
    std::filesystem::remove_all(folder_, ignored_);
  }

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
  // The names in the folder, or in its subfolder `subfolder`.
  std::vector<std::string> Entries(const std::string& subfolder = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_ / subfolder))
      names.push_back(entry.path().filename().string());
    return names;
  }
  static std::string Contents(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }
  static void Put(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Puts `text` in the folder's file `name`; its path.
  std::string Write(const std::string& name, const std::string& text) const {
    Put(PathOf(name), text);
    return PathOf(name);
  }

  std::filesystem::path folder_;
  std::error_code ignored_;
};

}  // namespace ombrix_testing
