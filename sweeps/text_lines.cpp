/*
 * Walks a text line by line over views into it, cutting each line at its first "!" and trimming
 * blanks, so a caller sees only lines with content, each with its 1-based number in the whole
 * text; word counting and ASCII case-blind comparison work on such lines.
 */
#include "sweeps/text_lines.h"

#include <cstring>

namespace ombrix::sweeps {
std::string_view Trimmed(std::string_view text) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start]))
    ++start;
  std::size_t end = text.size();
  while (end > start && IsBlank(text[end - 1]))
    --end;
  return text.substr(start, end - start);
}

bool TextLines::Next(TextLine& line) {
  while (!rest_.empty()) {
    const void* newline = std::memchr(rest_.data(), '\n', rest_.size());
    const std::size_t length =
        newline ? static_cast<std::size_t>(static_cast<const char*>(newline) - rest_.data())
                : rest_.size();
    std::string_view content = rest_.substr(0, length);
    // Past a newline one more byte is dropped; a last line without one takes the rest.
    rest_.remove_prefix(newline ? length + 1 : length);
    // Every line is counted, empty and comment-only ones too, so the numbers match the file.
    ++number_;
    const void* comment = std::memchr(content.data(), '!', content.size());
    if (comment) {
      content = content.substr(
          0, static_cast<std::size_t>(static_cast<const char*>(comment) - content.data()));
    }
    content = Trimmed(content);
    if (!content.empty()) {
      line = {number_, content};
      return true;
    }
  }
  return false;
}

int CountWords(std::string_view text) {
  int count = 0;
  std::string_view word;
  while (NextWord(text, word))
    ++count;
  return count;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Adding 32 lowers 'A' to 'Z' only; every other byte, non-ASCII included, compares as it is.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace ombrix::sweeps
