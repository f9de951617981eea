#include "sweeps/column_text.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "sweeps/file_numbers.h"
#include "sweeps/refusal.h"
#include "sweeps/text_lines.h"

namespace ombrix::sweeps {
namespace {

constexpr std::array<char, 4> kSeparators = {'\t', ';', ',', ' '};  // ' ': a run of blanks

bool IsCommentMarker(char c) {
  return c == '#' || c == '!' || c == ';';
}

// Whether a field of a line split at commas holds blanks inside it, as "1,000,000 30" does.
bool HasBlanksInsideACommaField(std::string_view line) {
  for (;;) {
    const std::size_t end = line.find(',');
    if (std::ranges::any_of(Trimmed(line.substr(0, end)), IsBlank)) return true;
    if (end == std::string_view::npos) return false;
    line.remove_prefix(end + 1);
  }
}

// Whether a separator may split a line: a comma none that holds a tab or a ';' or whose
// fields hold blanks, a ';' none that holds a tab, so that the digit groups of "1,000,000;30"
// and "1,000,000 30" never read as a row of 1 Hz.
bool MaySplit(std::string_view line, char separator) {
  switch (separator) {
    case ',':
      return line.find_first_of("\t;") == std::string_view::npos &&
             !HasBlanksInsideACommaField(line);
    case ';':
      return line.find('\t') == std::string_view::npos;
    default:
      return true;
  }
}

// The field at a 0-based index of a line split at `separator`, trimmed; nothing past the last.
std::optional<std::string_view> FieldAt(std::string_view line, char separator, int index) {
  std::string_view field;
  if (separator == ' ') {
    for (int i = 0; i <= index; ++i)
      if (!NextWord(line, field)) return std::nullopt;
    return field;
  }
  for (int i = 0; i < index; ++i) {
    const std::size_t end = line.find(separator);
    if (end == std::string_view::npos) return std::nullopt;
    line.remove_prefix(end + 1);
  }
  return Trimmed(line.substr(0, line.find(separator)));
}

// A field's number times 10^exponent, a decimal comma read as a point where the separator is
// not a comma.
RealWord ParseField(std::string_view field, char separator, int exponent, double& value) {
  std::array<char, 64> copy;
  if (separator != ',' && field.size() <= copy.size() && field.find(',') != field.npos) {
    std::memcpy(copy.data(), field.data(), field.size());
    for (std::size_t i = 0; i < field.size(); ++i)
      if (copy[i] == ',') copy[i] = '.';
    field = std::string_view(copy.data(), field.size());
  }
  return ParseScaledReal(field, exponent, value);
}

bool IsDigitRun(std::string_view field, std::size_t least, std::size_t most) {
  return field.size() >= least && field.size() <= most &&
         std::ranges::all_of(field, [](char c) { return c >= '0' && c <= '9'; });
}

// Whether a line split at commas reads more likely as a number with its digits grouped than as
// a row: its first field a whole number of 1 to 3 digits, the next exactly 3 digits that
// either begin with 0, as no level is written, or have a field after them to be the value
// ("1,000,000,30", "150,000,40", "30,000", "2,500,41"; not "30,120" nor "150000,40.5").
bool LooksLikeDigitGroups(std::string_view line) {
  const std::optional<std::string_view> first = FieldAt(line, ',', 0);
  const std::optional<std::string_view> next = FieldAt(line, ',', 1);
  if (!first || !next || !IsDigitRun(*first, 1, 3) || !IsDigitRun(*next, 3, 3)) return false;
  const std::optional<std::string_view> after = FieldAt(line, ',', 2);
  return next->front() == '0' || (after && !after->empty());
}

struct Row {
  double frequency = 0;
  double value = 0;
};

// Reads a line as a row; what makes it none, for a line that must be one.
class RowReading {
 public:
  RowReading(char separator, int valueColumn) : separator_(separator), column_(valueColumn) {}

  // Whether the line is a row of numbers, perhaps with one out of range (a refusal).
  bool LooksLikeRow(std::string_view line) const {
    return IsNumberAt(line, 0) && IsNumberAt(line, column_ - 1);
  }

  // Whether the line's first field reads as a number, perhaps out of range.
  bool BeginsWithNumber(std::string_view line) const { return IsNumberAt(line, 0); }

  // The frequency in Hz of a column written in 10^exponent Hz, and the value.
  Row Read(std::string_view line, int exponent, long number) const {
    if (separator_ == ',' && LooksLikeDigitGroups(line)) {
      throw Refusal{number,
                    "digits grouped with commas, which also separate the columns: " + Quoted(line)};
    }
    return {ReadField(line, 0, exponent, "a frequency", number),
            ReadField(line, column_ - 1, 0, "a value", number)};
  }

 private:
  bool IsNumberAt(std::string_view line, int index) const {
    double ignored = 0;
    const std::optional<std::string_view> field = FieldAt(line, separator_, index);
    return field && ParseField(*field, separator_, 0, ignored) != RealWord::kNotNumber;
  }

  double ReadField(std::string_view line, int index, int exponent, std::string_view what,
                   long number) const {
    const std::optional<std::string_view> field = FieldAt(line, separator_, index);
    if (!field || field->empty()) {
      throw Refusal{number, "expected " + std::string(what) + " in column " +
                                std::to_string(index + 1) + ": " + Quoted(line)};
    }
    double value = 0;
    switch (ParseField(*field, separator_, exponent, value)) {
      case RealWord::kNumber:
        return value;
      case RealWord::kNotNumber:
        throw Refusal{number, "not a number: " + Quoted(*field)};
      case RealWord::kOutOfRange:
        break;
    }
    throw Refusal{number, Quoted(*field) + " lies outside the range of a double"};
  }

  char separator_;
  int column_;
};

// The first frequency unit word of a header line, if it names one.
std::optional<int> UnitOfHeaderLine(std::string_view line) {
  std::size_t start = 0;
  while (start < line.size()) {
    const auto isLetter = [](char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; };
    while (start < line.size() && !isLetter(line[start]))
      ++start;
    std::size_t end = start;
    while (end < line.size() && isLetter(line[end]))
      ++end;
    if (const std::optional<int> exponent =
            FrequencyUnitExponent(line.substr(start, end - start))) {
      return exponent;
    }
    start = end;
  }
  return std::nullopt;
}

// Checks each frequency against those before it, as the layout's order requires.
class OrderCheck {
 public:
  explicit OrderCheck(FrequencyOrder order) : order_(order) {}

  void Check(long double frequency, std::string_view line, long number) {
    if (!(frequency > 0)) throw Refusal{number, "the frequency must lie above 0: " + Quoted(line)};
    if (count_ > 0 && frequency < last_) {
      throw Refusal{number, "the frequency lies below the one before: " + Quoted(line)};
    }
    if (count_ > 0 && frequency == last_) {
      if (order_ == FrequencyOrder::kIncreasing) {
        throw Refusal{number, "the frequency does not increase: " + Quoted(line)};
      }
      if (repeats_) {
        throw Refusal{number,
                      "a frequency written a third time (twice makes a step): " + Quoted(line)};
      }
    }
    repeats_ = count_ > 0 && frequency == last_;
    last_ = frequency;
    ++count_;
  }

 private:
  FrequencyOrder order_;
  long double last_ = 0;
  long count_ = 0;
  bool repeats_ = false;
};

class ColumnReader {
 public:
  explicit ColumnReader(const ColumnLayout& layout) : layout_(layout), order_(layout.order) {}

  void Line(std::string_view line, long number) {
    if (line.empty()) return;
    if (IsCommentMarker(line.front())) {
      data_.comments.push_back({number, std::string(Trimmed(line.substr(1)))});
      return;
    }
    if (!rows_) {
      if (!StartsTheRows(line)) {
        headerExponent_ = UnitOfHeaderLine(line).value_or(headerExponent_);
        return;
      }
      rows_ = SeparatorOf(line);
      exponent_ = layout_.frequencyExponent.value_or(headerExponent_);
    }
    const Row row = rows_->Read(line, exponent_, number);
    if (layout_.linearValues && row.value < 0)
      throw Refusal{number, "a reading in a linear unit lies below 0: " + Quoted(line)};
    const long double frequency = row.frequency;
    order_.Check(frequency, line, number);
    data_.frequencies.push_back(frequency);
    data_.values.push_back(row.value);
  }

  ColumnData Finish(long endLine) {
    if (data_.values.size() < layout_.leastRows) {
      throw Refusal{endLine, layout_.leastRows > 1
                                 ? "expected at least " + std::to_string(layout_.leastRows) +
                                       " rows of frequency and value"
                                 : std::string("no rows of frequency and value")};
    }
    return std::move(data_);
  }

 private:
  // Whether a line before the rows is the first of them: its first field reads as a number
  // with one of the separators.
  bool StartsTheRows(std::string_view line) const {
    return std::ranges::any_of(kSeparators, [&](char separator) {
      return RowReading(separator, layout_.valueColumn).BeginsWithNumber(line);
    });
  }

  // The separator of the first row: the first that may split it into a row of numbers; for a
  // row with a fault, which reading it then refuses, the first that it holds.
  RowReading SeparatorOf(std::string_view line) const {
    for (const char separator : kSeparators) {
      const RowReading reading(separator, layout_.valueColumn);
      if (MaySplit(line, separator) && reading.LooksLikeRow(line)) return reading;
    }
    for (const char separator : kSeparators) {
      if (MaySplit(line, separator) && line.find(separator) != std::string_view::npos)
        return RowReading(separator, layout_.valueColumn);
    }
    return RowReading(' ', layout_.valueColumn);
  }

  const ColumnLayout& layout_;
  OrderCheck order_;
  std::optional<RowReading> rows_;
  int headerExponent_ = 0;
  int exponent_ = 0;
  ColumnData data_;
};

}  // namespace

std::optional<int> FrequencyUnitExponent(std::string_view word) {
  constexpr std::array<std::pair<std::string_view, int>, 4> kUnits = {
      {{"Hz", 0}, {"kHz", 3}, {"MHz", 6}, {"GHz", 9}}};
  for (const auto& [name, exponent] : kUnits)
    if (EqualsIgnoringCase(word, name)) return exponent;
  return std::nullopt;
}

ColumnResult ReadColumnText(std::string_view name, std::string_view text,
                            const ColumnLayout& layout) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  ColumnReader reader(layout);
  long number = 0;
  try {
    while (!text.empty()) {
      const void* newline = std::memchr(text.data(), '\n', text.size());
      const std::size_t length =
          newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - text.data())
                  : text.size();
      reader.Line(Trimmed(text.substr(0, length)), ++number);
      text.remove_prefix(newline ? length + 1 : length);
    }
    return reader.Finish(number + 1);
  } catch (const Refusal& refusal) {
    return FileError{std::string(name), refusal.line, refusal.reason};
  }
}

}  // namespace ombrix::sweeps
