/*
 * Reads a version 2.0 header from the line after [Version] up to [Network Data], taking lines one
 * at a time from TextLines. HeaderReader holds what has been read so far and a seen flag per
 * keyword, and ReadKeyword hands each keyword line to its reader, which refuses a repeat through
 * RequireOnce. An order is kept: the option line before [Number of Ports], and that before every
 * keyword except [Begin Information] and [Network Data]. CheckComplete refuses a header missing a
 * required part once [Network Data] is reached. Each refusal is thrown as a Refusal with the line
 * it concerns.
 */
#include "sweeps/keywords.h"

#include <limits>
#include <string>

#include "sweeps/file_numbers.h"
#include "sweeps/refusal.h"

namespace ombrix::sweeps {
namespace {

// The largest [Number of Ports] taken; ReadCount refuses anything from 0 down and anything above
// it.
constexpr long long kMostPorts = 99;

std::string Named(const Keyword& keyword) {
  return "[" + std::string(keyword.name) + "]";
}

// Refuses an argument that is empty or has a second word, such as "[Version] 2.0 x".
std::string_view OneWord(const Keyword& keyword) {
  std::string_view rest = keyword.argument;
  std::string_view word;
  if (!NextWord(rest, word) || CountWords(rest) != 0) {
    throw Refusal{keyword.line, Named(keyword) + " takes one word after it"};
  }
  return word;
}

// The header as it is read: what has been given so far.
class HeaderReader {
 public:
  HeaderReader(TextLines& lines, std::optional<int> expectedPorts)
      : lines_(lines), expectedPorts_(expectedPorts) {}

  Version2Header Read(const Keyword& version);

 private:
  void ReadOptionLineOnce(const TextLine& line);
  // Reads a keyword of the header; false for [Network Data], which ends it.
  bool ReadKeyword(const Keyword& keyword);
  void ReadPorts(const Keyword& keyword);
  void ReadTwoPortOrder(const Keyword& keyword);
  void ReadMatrixFormat(const Keyword& keyword);
  void ReadReferences(const Keyword& keyword);
  void RequirePorts(const Keyword& keyword) const;
  void RequireOnce(bool& seen, const Keyword& keyword) const;
  void CheckComplete(const Keyword& networkData) const;

  TextLines& lines_;
  std::optional<int> expectedPorts_;
  Version2Header header_;
  long optionLine_ = 0;
  bool seenPorts_ = false;
  bool seenOrder_ = false;
  bool seenFormat_ = false;
  bool seenFrequencies_ = false;
  bool seenNoiseFrequencies_ = false;
  bool seenReferences_ = false;
};

Version2Header HeaderReader::Read(const Keyword& version) {
  // Only the exact word "2.0" passes, so "2" or "2.00" is refused.
  if (OneWord(version) != "2.0") {
    throw Refusal{version.line, "only [Version] 2.0 can be read, not " + Quoted(version.argument)};
  }
  TextLine line;
  while (lines_.Next(line)) {
    // A '#' line is an option line here; only the first is read.
    if (line.content.front() == '#') {
      ReadOptionLineOnce(line);
    } else if (!IsKeywordLine(line.content)) {
      throw Refusal{line.number, "data before [Network Data]"};
    } else if (!ReadKeyword(SplitKeyword(line))) {
      return header_;
    }
  }
  throw Refusal{lines_.EndLine(), "no [Network Data] in the file"};
}

// A later option line is skipped without being checked. A first one after [Number of Ports] is
// refused because ReadPorts fills the per-port references from the option line's R.
void HeaderReader::ReadOptionLineOnce(const TextLine& line) {
  if (optionLine_ != 0) return;  // only the first option line counts
  if (seenPorts_) throw Refusal{line.number, "the option line must come before [Number of Ports]"};
  header_.options = ReadOptionLine(line.content, line.number);
  optionLine_ = line.number;
}

bool HeaderReader::ReadKeyword(const Keyword& keyword) {
  // [Network Data] ends the header only after CheckComplete; returning false stops Read's loop.
  if (Is(keyword, "Network Data")) {
    RequireNoArgument(keyword);
    CheckComplete(keyword);
    return false;
  }
  if (Is(keyword, "Number of Ports")) {
    ReadPorts(keyword);
  } else if (Is(keyword, "Begin Information")) {
    RequireNoArgument(keyword);
    SkipInformation(lines_);
  } else if (Is(keyword, "Mixed-Mode Order")) {
    throw Refusal{keyword.line, "mixed-mode data ([Mixed-Mode Order]) cannot be read"};
  } else if (Is(keyword, "Version")) {
    throw Refusal{keyword.line, "[Version] must be the first line that is not a comment"};
  } else {
    // From here on even an unknown keyword is refused with the before-ports message while no port
    // count has been read.
    RequirePorts(keyword);
    if (Is(keyword, "Two-Port Data Order")) {
      ReadTwoPortOrder(keyword);
    } else if (Is(keyword, "Number of Frequencies")) {
      RequireOnce(seenFrequencies_, keyword);
      // No upper bound beyond the long long range; the count must only be at least 1.
      header_.frequencies = ReadCount(OneWord(keyword), std::numeric_limits<long long>::max(),
                                      "[Number of Frequencies]", keyword.line);
    } else if (Is(keyword, "Number of Noise Frequencies")) {
      RequireOnce(seenNoiseFrequencies_, keyword);
      header_.noiseFrequencies = ReadCount(OneWord(keyword), std::numeric_limits<long long>::max(),
                                           "[Number of Noise Frequencies]", keyword.line);
    } else if (Is(keyword, "Reference")) {
      ReadReferences(keyword);
    } else if (Is(keyword, "Matrix Format")) {
      ReadMatrixFormat(keyword);
    } else if (Is(keyword, "Noise Data") || Is(keyword, "End")) {
      throw Refusal{keyword.line, Named(keyword) + " before [Network Data]"};
    } else {
      throw Refusal{keyword.line, "unknown keyword " + Quoted(Named(keyword))};
    }
  }
  return true;
}

void HeaderReader::ReadPorts(const Keyword& keyword) {
  RequireOnce(seenPorts_, keyword);
  // With "# GHz S MA R 75" and then "[Number of Ports] 3", the references start as {75, 75, 75}.
  if (optionLine_ == 0) {
    throw Refusal{keyword.line, "[Number of Ports] must come after the option line"};
  }
  header_.ports =
      static_cast<int>(ReadCount(OneWord(keyword), kMostPorts, "[Number of Ports]", keyword.line));
  // A caller that already knows the port count has any other count in the file refused.
  if (expectedPorts_ && *expectedPorts_ != header_.ports) {
    throw Refusal{keyword.line, "[Number of Ports] says " + std::to_string(header_.ports) +
                                    ", but the file is read as a " +
                                    std::to_string(*expectedPorts_) + "-port"};
  }
  header_.references.assign(static_cast<std::size_t>(header_.ports), header_.options.reference);
}

void HeaderReader::ReadTwoPortOrder(const Keyword& keyword) {
  RequireOnce(seenOrder_, keyword);
  // header_.ports is known here, since RequirePorts has passed.
  if (header_.ports != 2) {
    throw Refusal{keyword.line, "[Two-Port Data Order] is only for two-ports"};
  }
  const std::string_view order = OneWord(keyword);
  if (order == "12_21") {
    header_.order = TwoPortOrder::k12_21;
  } else if (order == "21_12") {
    header_.order = TwoPortOrder::k21_12;
  } else {
    throw Refusal{keyword.line,
                  "[Two-Port Data Order] must be 12_21 or 21_12, not " + Quoted(order)};
  }
}

void HeaderReader::ReadMatrixFormat(const Keyword& keyword) {
  RequireOnce(seenFormat_, keyword);
  const std::string_view format = OneWord(keyword);
  if (EqualsIgnoringCase(format, "Full")) {
    header_.format = MatrixFormat::kFull;
  } else if (EqualsIgnoringCase(format, "Lower")) {
    header_.format = MatrixFormat::kLower;
  } else if (EqualsIgnoringCase(format, "Upper")) {
    header_.format = MatrixFormat::kUpper;
  } else {
    throw Refusal{keyword.line,
                  "[Matrix Format] must be Full, Lower or Upper, not " + Quoted(format)};
  }
}

// One impedance per port, over as many lines as they take.
void HeaderReader::ReadReferences(const Keyword& keyword) {
  // The port count is read from the references ReadPorts filled, and they are then replaced.
  RequireOnce(seenReferences_, keyword);
  const std::size_t ports = header_.references.size();
  header_.references.clear();
  std::string_view rest = keyword.argument;
  long line = keyword.line;
  TextLine next;
  // Words come from the argument first, then from the following lines: for a two-port,
  // "[Reference] 50" and then "75" give {50, 75}. The end of the text, a keyword line or an option
  // line before all are given is refused at the keyword's line.
  while (header_.references.size() < ports) {
    std::string_view word;
    if (NextWord(rest, word)) {
      const double reference = ReadReal(word, line);
      // Refuses 0 and negative impedances.
      if (!(reference > 0)) {
        throw Refusal{line, "a reference impedance must be above 0, not " + Quoted(word)};
      }
      header_.references.push_back(reference);
    } else if (!lines_.Next(next) || next.content.front() == '[' || next.content.front() == '#') {
      throw Refusal{keyword.line, "[Reference] gives " + std::to_string(header_.references.size()) +
                                      " of the " + std::to_string(ports) + " impedances"};
    } else {
      rest = next.content;
      line = next.number;
    }
  }
  // Words left on the last line used, beyond one per port, are refused at that line.
  if (CountWords(rest) != 0) {
    throw Refusal{line,
                  "[Reference] gives more impedances than the " + std::to_string(ports) + " ports"};
  }
}

void HeaderReader::RequirePorts(const Keyword& keyword) const {
  if (!seenPorts_) throw Refusal{keyword.line, Named(keyword) + " before [Number of Ports]"};
}

void HeaderReader::RequireOnce(bool& seen, const Keyword& keyword) const {
  if (seen) throw Refusal{keyword.line, Named(keyword) + " is given twice"};
  seen = true;
}

// The matrix format, references and noise frequencies may be omitted; a two-port must name its
// data order.
void HeaderReader::CheckComplete(const Keyword& networkData) const {
  const long line = networkData.line;
  if (optionLine_ == 0) throw Refusal{line, "no option line before [Network Data]"};
  if (!seenPorts_) throw Refusal{line, "no [Number of Ports] before [Network Data]"};
  if (!seenFrequencies_) throw Refusal{line, "no [Number of Frequencies] before [Network Data]"};
  if (header_.ports == 2 && !seenOrder_) {
    throw Refusal{line, "a two-port needs [Two-Port Data Order] before [Network Data]"};
  }
}

}  // namespace

// Takes the name between the leading '[' and the first ']', dropping blanks that follow the ']':
// "[Matrix Format]  Lower" gives name "Matrix Format" and argument "Lower". "[]" gives an empty
// name.
Keyword SplitKeyword(const TextLine& line) {
  const std::size_t close = line.content.find(']');
  if (close == std::string_view::npos) {
    throw Refusal{line.number, "a keyword without its closing ']': " + Quoted(line.content)};
  }
  std::string_view argument = line.content.substr(close + 1);
  while (!argument.empty() && IsBlank(argument.front()))
    argument.remove_prefix(1);
  return {line.content.substr(1, close - 1), argument, line.number};
}

bool Is(const Keyword& keyword, std::string_view name) {
  return EqualsIgnoringCase(keyword.name, name);
}

void RequireNoArgument(const Keyword& keyword) {
  if (!keyword.argument.empty()) {
    throw Refusal{keyword.line, Named(keyword) + " takes nothing after it"};
  }
}

// The lines inside the block are skipped unread, except that a line starting with '[' but lacking
// its ']' is still refused by SplitKeyword.
void SkipInformation(TextLines& lines) {
  TextLine line;
  while (lines.Next(line)) {
    if (IsKeywordLine(line.content) && Is(SplitKeyword(line), "End Information")) return;
  }
  throw Refusal{lines.EndLine(), "[Begin Information] without [End Information]"};
}

// A new HeaderReader for each call, so every seen flag starts clear.
Version2Header ReadVersion2Header(TextLines& lines, const Keyword& version,
                                  std::optional<int> ports) {
  return HeaderReader(lines, ports).Read(version);
}

}  // namespace ombrix::sweeps
