/*
 * Parses a Touchstone text into NetworkData, refusing at the first problem with a Refusal that
 * ReadTouchstone turns into a FileError carrying its line. ReadText drops a UTF-8 byte order mark
 * and looks at the first line with content: a [Version] keyword line leads to the version 2
 * reader, any other line to the version 1 reader. Both build an empty NetworkData from the options
 * and feed every data line to a RecordReader laid out for the port count. Version 2 then checks
 * the counts its header declared against what was read, and refuses anything after [End].
 */
#include "sweeps/touchstone.h"

#include <algorithm>
#include <string>

#include "sweeps/data_records.h"
#include "sweeps/keywords.h"
#include "sweeps/option_line.h"
#include "sweeps/refusal.h"
#include "sweeps/text_lines.h"

namespace ombrix::sweeps {
namespace {

// At most as many records as the text has lines, or room for numbers of one byte and a blank.
std::size_t MostRecords(std::string_view text, std::size_t numbersPerRecord) {
  // A text without any newline still has one line.
  std::size_t lines = 1;
  std::size_t at = 0;
  while ((at = text.find('\n', at)) != std::string_view::npos) {
    ++lines;
    ++at;
  }
  // Each number takes at least one byte and a blank, so a record of n numbers needs 2n bytes: 100
  // bytes of 4-number records give at most 100 / 8 + 1 = 13, even over 40 lines.
  return std::min(lines, text.size() / (2 * numbersPerRecord) + 1);
}

void CheckKindForPorts(const Options& options, int ports, long line) {
  const bool hybrid = options.kind == ParameterKind::kH || options.kind == ParameterKind::kG;
  if (hybrid && ports != 2) {
    throw Refusal{line, "H and G parameters are only for two-ports, not for a " +
                            std::to_string(ports) + "-port"};
  }
}

NetworkData EmptyData(int version, int ports, const Options& options) {
  NetworkData data;
  data.version = version;
  data.ports = ports;
  data.kind = options.kind;
  data.form = options.form;
  data.references.assign(static_cast<std::size_t>(ports), options.reference);
  data.noiseResistanceNormalised = version == 1;
  return data;
}

// Version 1: the option line, then records up to the end, noise data after a two-port's.
NetworkData ReadVersion1(TextLines& lines, const TextLine& first, std::string_view text,
                         std::optional<int> ports) {
  // The port count is checked before the option line is read, so a file of unknown size is refused
  // at its first line.
  if (!ports) {
    throw Refusal{first.number, "the number of ports is not known: the name is not .sNp"};
  }
  if (*ports < 1 || *ports > kLargestPortCount) {
    throw Refusal{first.number, "a file must have from 1 to " + std::to_string(kLargestPortCount) +
                                    " ports, not " + std::to_string(*ports)};
  }
  // front() has a character, as Next returns only lines with content.
  if (first.content.front() != '#') {
    throw Refusal{first.number, "the option line (#) must come before the data"};
  }
  const Options options = ReadOptionLine(first.content, first.number);
  CheckKindForPorts(options, *ports, first.number);
  NetworkData data = EmptyData(1, *ports, options);
  const RecordLayout layout(*ports, MatrixFormat::kFull, TwoPortOrder::k21_12);
  RecordReader records(data, options.frequencyScale, layout, *ports == 2);
  records.Reserve(MostRecords(text, layout.WrittenNumbers()));
  TextLine line;
  while (lines.Next(line)) {
    if (line.content.front() == '#') continue;  // only the first option line counts
    if (IsKeywordLine(line.content)) {
      throw Refusal{line.number, "a keyword in a file without [Version] 2.0 at its top"};
    }
    records.ReadLine(line);
  }
  records.Finish();
  // EndLine is the line after the last one, where the missing data would have stood.
  if (data.frequencies.empty()) throw Refusal{lines.EndLine(), "the file has no network data"};
  return data;
}

void CheckCount(std::size_t read, long long declared, std::string_view keyword, long line) {
  // The count read is cast to compare with a declared count that may be negative or larger than
  // any size read.
  if (static_cast<long long>(read) != declared) {
    throw Refusal{line, std::string(keyword) + " says " + std::to_string(declared) +
                            ", the data has " + std::to_string(read)};
  }
}

// After the last network record: [Noise Data] or [End].
void ReadDataKeyword(const Keyword& keyword, const Version2Header& header, RecordReader& records,
                     const NetworkData& data) {
  records.Finish();
  // A second [Noise Data] finds the reader already in its noise section and falls through to the
  // refusal below.
  if (Is(keyword, "Noise Data") && !records.InNoiseSection()) {
    RequireNoArgument(keyword);
    // The network count is checked here, before noise records arrive; the noise count is checked
    // only at [End].
    CheckCount(data.frequencies.size(), header.frequencies, "[Number of Frequencies]",
               keyword.line);
    if (!header.noiseFrequencies) {
      throw Refusal{keyword.line, "[Noise Data] without [Number of Noise Frequencies]"};
    }
    if (header.ports != 2) throw Refusal{keyword.line, "noise data is only for two-ports"};
    records.StartNoiseSection();
    return;
  }
  throw Refusal{keyword.line, "[" + std::string(keyword.name) + "] cannot stand in the data"};
}

void CheckEnd(const Keyword& end, const Version2Header& header, const NetworkData& data) {
  RequireNoArgument(end);
  CheckCount(data.frequencies.size(), header.frequencies, "[Number of Frequencies]", end.line);
  if (header.noiseFrequencies) {
    CheckCount(data.noise.size(), *header.noiseFrequencies, "[Number of Noise Frequencies]",
               end.line);
  }
}

void RequireNothingAfterEnd(TextLines& lines) {
  TextLine line;
  if (lines.Next(line)) throw Refusal{line.number, "text after [End]"};
}

// Version 2: the header, [Network Data], [Noise Data] if any, and [End].
NetworkData ReadVersion2(TextLines& lines, const Keyword& version, std::string_view text,
                         std::optional<int> ports) {
  // The header is read from the same TextLines, so the loop below resumes after the lines the
  // header took.
  const Version2Header header = ReadVersion2Header(lines, version, ports);
  CheckKindForPorts(header.options, header.ports, version.line);
  NetworkData data = EmptyData(2, header.ports, header.options);
  // Version 2 replaces the option line's single reference with the per-port values from the
  // header.
  data.references = header.references;
  const RecordLayout layout(header.ports, header.format, header.order);
  RecordReader records(data, header.options.frequencyScale, layout, false);
  records.SetLimits(header.frequencies, header.noiseFrequencies.value_or(0));
  // The smaller of the declared count and the text's bound is reserved, so a declared 10^9
  // frequencies in a short text reserves only what its bytes could hold.
  records.Reserve(std::min(static_cast<std::size_t>(header.frequencies),
                           MostRecords(text, layout.WrittenNumbers())));
  TextLine line;
  while (lines.Next(line)) {
    if (line.content.front() == '#') continue;  // only the first option line counts
    if (!IsKeywordLine(line.content)) {
      records.ReadLine(line);
      continue;
    }
    const Keyword keyword = SplitKeyword(line);
    if (Is(keyword, "End")) {
      // The reader is finished before the counts are checked, as on every keyword path.
      records.Finish();
      CheckEnd(keyword, header, data);
      RequireNothingAfterEnd(lines);
      return data;
    }
    if (Is(keyword, "Begin Information")) {
      records.Finish();
      RequireNoArgument(keyword);
      SkipInformation(lines);
      // After the information block the loop goes on with data lines.
      continue;
    }
    ReadDataKeyword(keyword, header, records, data);
  }
  records.Finish();
  // Text that ends without [End] is refused at the line past its end.
  throw Refusal{lines.EndLine(), "no [End] after the data"};
}

NetworkData ReadText(std::string_view text, std::optional<int> ports) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // UTF-8's, as editors may write
  // Without the mark stripped, a first line's "#" or "[" would not be at its front.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  TextLines lines(text);
  TextLine first;
  if (!lines.Next(first)) throw Refusal{lines.EndLine(), "the file has no option line and no data"};
  if (IsKeywordLine(first.content)) {
    const Keyword keyword = SplitKeyword(first);
    // Only [Version] may open a keyword file; any other first keyword is refused.
    if (!Is(keyword, "Version")) {
      throw Refusal{first.number, "a keyword in a file without [Version] 2.0 at its top"};
    }
    return ReadVersion2(lines, keyword, text, ports);
  }
  return ReadVersion1(lines, first, text, ports);
}

}  // namespace

TouchstoneResult ReadTouchstone(std::string_view fileName, std::string_view text,
                                std::optional<int> ports) {
  try {
    return ReadText(text, ports);
  } catch (const Refusal& refusal) {
    return FileError{std::string(fileName), refusal.line, refusal.reason, false};
  }
}

}  // namespace ombrix::sweeps
