#include "cli/ombrix_command.h"

#include <algorithm>
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "arithmetic/level_units.h"
#include "cli/calculator_commands.h"

namespace ombrix::cli {
namespace {

using Evaluator = std::function<Evaluation(const std::vector<std::string>& entries)>;

struct Invocation {
  Evaluator evaluate;
  std::vector<std::string> entries;  // as given; all "-" for a batch from standard input
};

bool IsBatch(const Invocation& invocation) {
  return std::ranges::all_of(invocation.entries, [](const std::string& e) { return e == "-"; });
}

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return lower;
}

// A unit name as it is compared: in lower case, with a micro sign (or Greek mu) as "u".
std::string FoldUnitName(std::string_view name) {
  std::string folded;
  for (std::size_t i = 0; i < name.size(); ++i) {
    const std::string_view rest = name.substr(i);
    if (rest.starts_with("\u00B5") || rest.starts_with("\u03BC")) {
      folded += 'u';
      ++i;  // both are two bytes in UTF-8
    } else {
      folded += name[i];
    }
  }
  return Lowercase(folded);
}

std::optional<int> FindUnit(std::string_view name) {
  const std::string wanted = FoldUnitName(name);
  for (int unit = 0; unit < LevelUnitNames.Count(); ++unit) {
    if (FoldUnitName(LevelUnitNames.Name(unit)) == wanted) return unit;
  }
  return std::nullopt;
}

std::optional<int> FindReflectionKind(std::string_view name) {
  const std::string kind = Lowercase(name);
  if (kind == "vswr") return 0;
  if (kind == "coef") return 1;
  if (kind == "rl") return 2;
  return std::nullopt;
}

std::optional<Invocation> ParseLevel(std::span<const std::string_view> words) {
  std::string impedance = "50";
  std::vector<std::string_view> positional;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--impedance" && i + 1 < words.size()) {
      impedance = words[++i];
    } else if (words[i].starts_with("--impedance=")) {
      impedance = words[i].substr(std::string_view("--impedance=").size());
    } else if (words[i].starts_with("--")) {
      return std::nullopt;
    } else {
      positional.push_back(words[i]);
    }
  }
  if (positional.size() != 2) return std::nullopt;
  const std::optional<int> unit = FindUnit(positional[1]);
  if (!unit) return std::nullopt;
  return Invocation{[unit = *unit, impedance](const std::vector<std::string>& entries) {
                      return EvaluateLevel(unit, impedance, entries[0]);
                    },
                    {std::string(positional[0])}};
}

std::optional<Invocation> ParseGain(std::span<const std::string_view> words) {
  if (words.size() != 2 || words[0].starts_with("--") || words[1].starts_with("--")) {
    return std::nullopt;
  }
  if ((words[0] == "-") != (words[1] == "-")) return std::nullopt;  // a batch reads both
  return Invocation{
      [](const std::vector<std::string>& entries) { return EvaluateGain(entries[0], entries[1]); },
      {std::string(words[0]), std::string(words[1])}};
}

std::optional<Invocation> ParseReflect(std::span<const std::string_view> words) {
  if (words.size() != 2 || words[1].starts_with("--")) return std::nullopt;
  const std::optional<int> kind = FindReflectionKind(words[0]);
  if (!kind) return std::nullopt;
  return Invocation{[kind = *kind](const std::vector<std::string>& entries) {
                      return EvaluateReflection(kind, entries[0]);
                    },
                    {std::string(words[1])}};
}

std::optional<Invocation> ParseInvocation(std::span<const std::string_view> arguments) {
  if (arguments.empty()) return std::nullopt;
  const std::span<const std::string_view> words = arguments.subspan(1);
  if (arguments[0] == "level") return ParseLevel(words);
  if (arguments[0] == "gain") return ParseGain(words);
  if (arguments[0] == "reflect") return ParseReflect(words);
  return std::nullopt;
}

std::string UsageText() {
  std::string units;
  for (int unit = 0; unit < LevelUnitNames.Count(); ++unit) {
    units += (unit == 0 ? "" : " ") + LevelUnitNames.Name(unit);
  }
  return "Usage: ombrix level VALUE UNIT [--impedance Z]\n"
         "       ombrix gain VIN VOUT\n"
         "       ombrix reflect vswr|coef|rl VALUE\n"
         "       ombrix --help | --version\n"
         "\n"
         "Prints the texts the calculator's result fields show, one per line.\n"
         "  level    VALUE in UNIT, in all 18 units at the impedance Z in ohms (default 50).\n"
         "           UNIT is one of: " +
         units +
         "\n"
         "  gain     the linear, voltage and power gain of VOUT over VIN.\n"
         "  reflect  VSWR, reflection coefficient, return loss and mismatch loss of a VSWR,\n"
         "           a reflection coefficient or a return loss in dB.\n"
         "A VALUE of - (for gain: - -) reads one entry (a pair) per line of standard input\n"
         "and prints one line of results per line, separated by tabs.\n"
         "A decimal comma reads as a point. Exit status: 0 done, 2 an entry was refused,\n"
         "3 a floating-point failure, 64 a usage error.\n";
}

int RunOnce(const Invocation& invocation, std::ostream& out, std::ostream& err) {
  const Evaluation evaluation = invocation.evaluate(invocation.entries);
  for (const std::string& text : evaluation.results)
    out << text << '\n';
  out.flush();
  for (const std::string& error : evaluation.errors)
    err << error << '\n';
  return evaluation.status;
}

// Splits a line into the entries of one evaluation: the line itself for a single entry, or
// the words between blanks and tabs for several.
std::optional<std::vector<std::string>> SplitLine(const std::string& line, std::size_t count) {
  if (count == 1) return std::vector<std::string>{line};
  std::vector<std::string> words;
  std::size_t start = line.find_first_not_of(" \t");
  while (start != std::string::npos) {
    const std::size_t end = line.find_first_of(" \t", start);
    words.push_back(line.substr(start, end - start));
    start = line.find_first_not_of(" \t", end);
  }
  if (words.size() != count) return std::nullopt;
  return words;
}

std::string JoinWithTabs(const std::vector<std::string>& texts) {
  std::string line;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += '\t';
    line += texts[i];
  }
  return line;
}

int RunBatch(const Invocation& invocation, std::istream& in, std::ostream& out, std::ostream& err) {
  int worst = kSuccess;
  std::string line;
  for (long lineNumber = 1; std::getline(in, line); ++lineNumber) {
    if (line.ends_with('\r')) line.pop_back();
    const std::string prefix = "line " + std::to_string(lineNumber) + ": ";
    const std::optional<std::vector<std::string>> entries =
        SplitLine(line, invocation.entries.size());
    Evaluation evaluation;
    if (entries) {
      evaluation = invocation.evaluate(*entries);
    } else {
      evaluation = {kEntryRefused, {}, {"expected two numbers, VIN and VOUT"}};
    }
    out << (evaluation.status == kSuccess ? JoinWithTabs(evaluation.results) : "") << '\n';
    for (const std::string& error : evaluation.errors)
      err << prefix << error << '\n';
    worst = std::max(worst, static_cast<int>(evaluation.status));
  }
  return worst;
}

}  // namespace

int RunOmbrix(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
              std::ostream& err) {
  InitLevelUnits();
  InitReflectionLists();
  if (arguments.size() == 1 && arguments[0] == "--help") {
    out << UsageText();
    return kSuccess;
  }
  if (arguments.size() == 1 && arguments[0] == "--version") {
    out << "ombrix " OMBRIX_VERSION "\n";
    return kSuccess;
  }
  const std::optional<Invocation> invocation = ParseInvocation(arguments);
  if (!invocation) {
    err << UsageText();
    return kUsage;
  }
  return IsBatch(*invocation) ? RunBatch(*invocation, in, out, err)
                              : RunOnce(*invocation, out, err);
}

}  // namespace ombrix::cli
