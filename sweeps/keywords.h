// The keywords of version 2: "[Name] argument" lines, and the header from [Version] 2.0 to
// [Network Data] with the option line among them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "sweeps/option_line.h"
#include "sweeps/record_layout.h"
#include "sweeps/text_lines.h"

namespace ombrix::sweeps {

struct Keyword {
  std::string_view name;      // between the brackets
  std::string_view argument;  // after the closing bracket, trimmed
  long line;
};

inline bool IsKeywordLine(std::string_view content) {
  return content.front() == '[';
}

// Splits a line that begins with '['; refuses one without its ']'.
Keyword SplitKeyword(const TextLine& line);

// Whether the keyword is [name], ignoring case.
bool Is(const Keyword& keyword, std::string_view name);

// Refuses a keyword written with an argument.
void RequireNoArgument(const Keyword& keyword);

// Skips the lines up to and including [End Information]; refuses a text without it.
void SkipInformation(TextLines& lines);

struct Version2Header {
  Options options;
  int ports = 0;
  TwoPortOrder order = TwoPortOrder::k21_12;
  MatrixFormat format = MatrixFormat::kFull;
  long long frequencies = 0;
  std::optional<long long> noiseFrequencies;
  std::vector<double> references;  // one per port
};

// Reads the header after the [Version] line `version` up to [Network Data]. `ports`, when
// given, must agree with [Number of Ports].
Version2Header ReadVersion2Header(TextLines& lines, const Keyword& version,
                                  std::optional<int> ports);

}  // namespace ombrix::sweeps
