// Texts from the command line or the input shown inside the messages of `ombrix`: whatever
// they hold, a message stays one short, harmless line on a terminal.
//
//   ShownText("1\x1b[31m", 1) == "1\\x1b[31m"      control bytes are escaped, "\" as "\\"
//   ShownText(a million "1" and an "x", 1000001)
//       == "1111111111111111[... 999968 bytes ...]1111111111111111x"
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ombrix::cli {

// The text with every byte that a terminal could act on escaped: control bytes, DEL, the C1
// controls and bytes that are not well-formed UTF-8 as \xHH, the backslash as \\. A text
// longer than a line keeps its start and the bytes just before and after `position`
// (1-based, as the entry's parse code counts); the rest becomes "[... N bytes ...]".
std::string ShownText(std::string_view text, std::size_t position);

}  // namespace ombrix::cli
