// The lines of a Touchstone text as views, with comments ("!" to the end of the line) cut
// off and blanks (spaces, tabs, carriage returns) trimmed; and the words of such a line.
#pragma once

#include <string_view>

namespace ombrix::sweeps {

struct TextLine {
  long number;               // 1-based
  std::string_view content;  // without comment and outer blanks; may be empty
};

class TextLines {
 public:
  explicit TextLines(std::string_view text) : rest_(text) {}

  // The next line that has content; false once the text is used up.
  bool Next(TextLine& line);

  // The line after the last one of the text: where what is missing at its end is reported.
  long EndLine() const { return number_ + 1; }

 private:
  std::string_view rest_;
  long number_ = 0;
};

inline bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// Takes the next word (bytes between blanks) off the front of `text`; false if none is left.
inline bool NextWord(std::string_view& text, std::string_view& word) {
  std::size_t start = 0;
  while (start < text.size() && IsBlank(text[start]))
    ++start;
  if (start == text.size()) return false;
  std::size_t end = start;
  while (end < text.size() && !IsBlank(text[end]))
    ++end;
  word = text.substr(start, end - start);
  text.remove_prefix(end);
  return true;
}

// `text` without the blanks at either end.
std::string_view Trimmed(std::string_view text);

// The number of words in `text`.
int CountWords(std::string_view text);

// Whether two texts are equal ignoring ASCII case.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace ombrix::sweeps
