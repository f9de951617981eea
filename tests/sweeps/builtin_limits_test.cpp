// Every breakpoint of the built-in limit lines against the published tables: CISPR 32 Annex A,
// and 47 CFR 15.107 and 15.109 with the average detector above 1 GHz of 15.35(b).
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sweeps/emission_files.h"

namespace ombrix::sweeps {
namespace {

// Checks each built-in limit file in OMBRIX_LIMIT_FOLDER against breakpoint tables written out
// here. PublishedLimits builds one row per file, using Steps and Fcc to expand flat steps into
// breakpoints. The parameterized test reads each file with ReadLimitFile and compares its
// frequencies, values, unit, detector and provenance keys with its row. A second test checks the
// detector of the two FCC radiated files on either side of 1 GHz. A third fails for any file in
// the folder that has no row here.
struct Breakpoint {
  long double megahertz;
  long double decibels;
};

// Each row is named by its file's stem, and that name also gives the test its name.
struct Published {
  const char* name;
  const char* unit;
  Detector detector;
  std::vector<Breakpoint> breakpoints;
};

// Gives dB relative to 1 µV from a value in µV or µV/m, for example 100 gives 40 and 500 gives
// about 53.98.
long double FromMicrovolts(long double microvolts) {
  return 20 * std::log10(microvolts);
}

// Each value holds from edges[i] to edges[i + 1] and is written as two breakpoints, so a change of
// level appears as two breakpoints at one frequency. For example, edges {0.15, 0.5, 30} with
// values {79, 73} give (0.15, 79), (0.5, 79), (0.5, 73), (30, 73). The edges need one more entry
// than the values.
std::vector<Breakpoint> Steps(std::vector<long double> edges, std::vector<long double> values) {
  std::vector<Breakpoint> breakpoints;
  for (std::size_t i = 0; i < values.size(); ++i) {
    breakpoints.push_back({edges[i], values[i]});
    breakpoints.push_back({edges[i + 1], values[i]});
  }
  return breakpoints;
}

// Converts the four µV/m limits to dB and places them over the band edges 30, 88, 216 and 960 MHz,
// and 40 GHz.
std::vector<Breakpoint> Fcc(std::vector<long double> microvolts) {
  for (long double& value : microvolts)
    value = FromMicrovolts(value);
  return Steps({30, 88, 216, 960, 40000}, microvolts);
}

const std::vector<Published>& PublishedLimits() {
  constexpr Detector qp = Detector::kQuasiPeak;
  constexpr Detector av = Detector::kAverage;
  // The table is built once, and the same rows serve both the instantiation and the test that
  // checks every file has a row.
  static const std::vector<Published> limits = {
      {"cispr32-a-conducted-qp", "dBuV", qp, Steps({0.15, 0.5, 30}, {79, 73})},
      {"cispr32-a-conducted-av", "dBuV", av, Steps({0.15, 0.5, 30}, {66, 60})},
      {"cispr32-b-conducted-qp", "dBuV", qp, {{0.15, 66}, {0.5, 56}, {5, 56}, {5, 60}, {30, 60}}},
      {"cispr32-b-conducted-av", "dBuV", av, {{0.15, 56}, {0.5, 46}, {5, 46}, {5, 50}, {30, 50}}},
      {"cispr32-a-radiated-10m", "dBuV/m", qp, Steps({30, 230, 1000}, {40, 47})},
      {"cispr32-b-radiated-10m", "dBuV/m", qp, Steps({30, 230, 1000}, {30, 37})},
      {"cispr32-a-radiated-3m", "dBuV/m", qp, Steps({30, 230, 1000}, {50, 57})},
      {"cispr32-b-radiated-3m", "dBuV/m", qp, Steps({30, 230, 1000}, {40, 47})},
      {"cispr32-b-radiated-3m-av", "dBuV/m", av, Steps({1000, 3000, 6000}, {50, 54})},
      {"cispr32-b-radiated-3m-pk", "dBuV/m", Detector::kPeak, Steps({1000, 3000, 6000}, {70, 74})},
      {"fcc15-a-conducted-qp", "dBuV", qp, Steps({0.15, 0.5, 30}, {79, 73})},
      {"fcc15-a-conducted-av", "dBuV", av, Steps({0.15, 0.5, 30}, {66, 60})},
      {"fcc15-b-conducted-qp", "dBuV", qp, {{0.15, 66}, {0.5, 56}, {5, 56}, {5, 60}, {30, 60}}},
      {"fcc15-b-conducted-av", "dBuV", av, {{0.15, 56}, {0.5, 46}, {5, 46}, {5, 50}, {30, 50}}},
      {"fcc15-b-radiated-3m", "dBuV/m", qp, Fcc({100, 150, 200, 500})},
      {"fcc15-a-radiated-10m", "dBuV/m", qp, Fcc({90, 150, 210, 300})},
  };
  return limits;
}

class BuiltinLimits : public testing::TestWithParam<Published> {};

TEST_P(BuiltinLimits, HoldThePublishedBreakpoints) {
  const Published& published = GetParam();
  const std::string path = std::string(OMBRIX_LIMIT_FOLDER) + "/" + published.name + ".limit";
  FileResult<LimitLine> read = ReadLimitFile(path, published.name);
  ASSERT_TRUE(std::holds_alternative<LimitLine>(read)) << std::get<FileError>(read).reason;
  const LimitLine& limit = std::get<LimitLine>(read);
  // The sizes must match before the loop, so that indexing both tables stays in range.
  ASSERT_EQ(limit.breakpoints.frequencies.size(), published.breakpoints.size());
  for (std::size_t i = 0; i < published.breakpoints.size(); ++i) {
    // every breakpoint lies on a whole Hz
    EXPECT_EQ(limit.breakpoints.frequencies[i],
              std::nearbyint(published.breakpoints[i].megahertz * 1e6L))
        << i;
    // The expected dB is computed in long double and then narrowed, so the check allows 1e-13 of
    // rounding difference.
    EXPECT_NEAR(limit.breakpoints.values[i], static_cast<double>(published.breakpoints[i].decibels),
                1e-13)
        << i;
  }
  EXPECT_EQ(limit.Provenance("unit"), published.unit);
  EXPECT_EQ(limit.detector, published.detector);
  // Each file must name its standard, table and class.
  for (const char* key : {"standard", "table", "class"})
    EXPECT_NE(limit.Provenance(key), "") << key;
}

TEST(BuiltinLimits, JudgeTheFccRadiatedLimitsWithAnAverageDetectorAboveOneGigahertz) {
  for (const char* name : {"fcc15-b-radiated-3m", "fcc15-a-radiated-10m"}) {
    const std::string path = std::string(OMBRIX_LIMIT_FOLDER) + "/" + name + ".limit";
    const LimitLine limit = std::get<LimitLine>(ReadLimitFile(path, name));
    // At exactly 1 GHz the detector is still quasi-peak, and average applies only above it.
    EXPECT_EQ(limit.DetectorAt(1e9L), Detector::kQuasiPeak);
    EXPECT_EQ(limit.DetectorAt(1.5e9L), Detector::kAverage);
  }
}

TEST(BuiltinLimits, AreEachCheckedHere) {
  std::vector<std::string> files;
  // The stem drops the extension, and every entry in the folder is counted, whatever its
  // extension.
  for (const auto& entry : std::filesystem::directory_iterator(OMBRIX_LIMIT_FOLDER))
    files.push_back(entry.path().stem().string());
  for (const std::string& file : files) {
    EXPECT_TRUE(
        std::ranges::any_of(PublishedLimits(), [&](const Published& p) { return file == p.name; }))
        << file << " has no published breakpoints in this test";
  }
}

INSTANTIATE_TEST_SUITE_P(Published, BuiltinLimits, testing::ValuesIn(PublishedLimits()),
                         [](const auto& row) {
                           std::string name = row.param.name;
                           // Removing the hyphens turns each file name into a valid test name.
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace ombrix::sweeps
