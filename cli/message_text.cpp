/*
 * Makes any text fit a one-line message. ShownText escapes every byte a terminal might act on, and
 * a text past 64 bytes keeps only its start and a window around a 1-based position, with byte
 * counts for what is dropped.
 */
#include "cli/message_text.h"

#include <algorithm>
#include <array>

namespace ombrix::cli {
namespace {

constexpr std::size_t kLongestShownWhole = 64;
constexpr std::size_t kShownStart = 16;
constexpr std::size_t kShownAround = 16;  // bytes shown on either side of the position

// The well-formed UTF-8 sequences of the characters from U+00A0 on (so without the C1
// controls), by the range of their first two bytes; every later byte is 80 to BF.
struct Utf8Form {
  unsigned char firstLow, firstHigh, secondLow, secondHigh;
  std::size_t length;
};
// The lead-byte ranges do not overlap, so at most one form applies to a byte. C2 80 to 9F, the C1
// controls, is left out and so is escaped byte by byte.
constexpr std::array<Utf8Form, 9> kUtf8Forms{{
    {0xC2, 0xC2, 0xA0, 0xBF, 2},
    {0xC3, 0xDF, 0x80, 0xBF, 2},
    {0xE0, 0xE0, 0xA0, 0xBF, 3},
    {0xE1, 0xEC, 0x80, 0xBF, 3},
    {0xED, 0xED, 0x80, 0x9F, 3},  // not the surrogates
    {0xEE, 0xEF, 0x80, 0xBF, 3},
    {0xF0, 0xF0, 0x90, 0xBF, 4},
    {0xF1, 0xF3, 0x80, 0xBF, 4},
    {0xF4, 0xF4, 0x80, 0x8F, 4},
}};

bool Within(std::string_view text, std::size_t index, unsigned char low, unsigned char high) {
  if (index >= text.size()) return false;
  const auto byte = static_cast<unsigned char>(text[index]);
  return byte >= low && byte <= high;
}

// The length of the printable character beyond ASCII that `text` starts with, or 0.
std::size_t PrintableSequenceLength(std::string_view text) {
  for (const Utf8Form& form : kUtf8Forms) {
    if (!Within(text, 0, form.firstLow, form.firstHigh)) continue;
    // No other form shares this lead byte, so a bad second byte ends the search. A sequence cut
    // off by the end of `text` also gives 0, as does one split by the window's edges.
    if (!Within(text, 1, form.secondLow, form.secondHigh)) return 0;
    for (std::size_t later = 2; later < form.length; ++later) {
      if (!Within(text, later, 0x80, 0xBF)) return 0;
    }
    return form.length;
  }
  return 0;
}

void AppendEscaped(std::string& shown, std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\\') {
      shown += "\\\\";
    } else if (byte >= 0x20 && byte < 0x7F) {
      shown += text[i];
    } else if (const std::size_t length = PrintableSequenceLength(text.substr(i)); length > 0) {
      shown += text.substr(i, length);
      i += length;
      continue;
    } else {
      shown += "\\x";
      shown += kHexDigits[byte >> 4];
      shown += kHexDigits[byte & 0xF];
    }
    ++i;
  }
}

void AppendLeftOut(std::string& shown, std::size_t count) {
  shown += "[... " + std::to_string(count) + " bytes ...]";
}

}  // namespace

std::string ShownText(std::string_view text, std::size_t position) {
  std::string shown;
  if (text.size() <= kLongestShownWhole) {
    AppendEscaped(shown, text);
    return shown;
  }
  // The 0-based index of the byte at `position`, clamped to the last byte; position 0 gives 0. For
  // a million "1" and an "x" at 1000001, focus is 1000000 and the window runs from 999984 to the
  // end, so the 999968 bytes after the first 16 are left out.
  const std::size_t focus = std::min(position, text.size()) - std::min<std::size_t>(position, 1);
  const std::size_t aroundBegin = focus - std::min(focus, kShownAround);
  const std::size_t aroundEnd = std::min(text.size(), focus + 1 + kShownAround);
  // A window starting within the first 16 bytes is shown from the start in one piece, with no gap
  // marker.
  if (aroundBegin <= kShownStart) {
    AppendEscaped(shown, text.substr(0, aroundEnd));
  } else {
    AppendEscaped(shown, text.substr(0, kShownStart));
    AppendLeftOut(shown, aroundBegin - kShownStart);
    AppendEscaped(shown, text.substr(aroundBegin, aroundEnd - aroundBegin));
  }
  if (aroundEnd < text.size()) AppendLeftOut(shown, text.size() - aroundEnd);
  return shown;
}

}  // namespace ombrix::cli
