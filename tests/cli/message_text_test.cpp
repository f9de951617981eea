// How entries and words appear in messages: escaped where a terminal could act on them,
// shortened when long, with the place of the fault kept in view.
#include "cli/message_text.h"

#include <string>

#include <gtest/gtest.h>

namespace ombrix::cli {
namespace {

// position counts from 1 and marks the faulting byte; in "ends_too_early", 101 is one past a
// 100-byte text, which marks a fault at its end.
struct Case {
  const char* name;
  std::string text;
  std::size_t position;
  std::string shown;
};

class ShownTextTest : public testing::TestWithParam<Case> {};

TEST_P(ShownTextTest, ShowsTheText) {
  // The shown text is compared whole, so each escape, each kept character and each "[... N bytes
  // ...]" marker must match exactly.
  EXPECT_EQ(ShownText(GetParam().text, GetParam().position), GetParam().shown);
}

// Printable ASCII and valid UTF-8 outside the controls are kept, and a backslash is doubled. C0
// controls, DEL and C1 controls are escaped byte by byte as \xNN, and so is every malformed
// sequence. A 64-byte text is shown whole. Above that, only 16 bytes are kept on each side of the
// fault and at the start. For example, 50 ones, "x", then 49 twos at position 51 keep 16 ones,
// skip 50 − 32 = 18, keep 16 ones, the "x" and 16 twos, then skip 49 − 16 = 33. A fault at 4 in
// 100 bytes keeps "111x" plus 16 twos and skips 100 − 20 = 80.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShownTextTest,
    testing::Values(Case{"printable_ascii_unchanged", "1.5e5000 x", 3, "1.5e5000 x"},
                    Case{"escape_sequence", "1\x1b[31mRED", 2, "1\\x1b[31mRED"},
                    Case{"tab_newline_delete", "\t\n\x7f", 1, "\\x09\\x0a\\x7f"},
                    Case{"backslash_doubled", "1\\2", 2, "1\\\\2"},
                    Case{"micro_sign_and_greek_mu_kept", "dB\u00B5V \u03BCA \u20AC \U0001F600", 1,
                         "dB\u00B5V \u03BCA \u20AC \U0001F600"},
                    Case{"c1_control_escaped", "\u009b2J", 1, "\\xc2\\x9b2J"},
                    Case{"stray_bytes_escaped", "\xff\xc2", 1, "\\xff\\xc2"},
                    Case{"overlong_form_escaped", "\xc0\xaf", 1, "\\xc0\\xaf"},
                    Case{"surrogate_escaped", "\xed\xa0\x80", 1, "\\xed\\xa0\\x80"},
                    Case{"beyond_unicode_escaped", "\xf4\x90\x80\x80", 1, "\\xf4\\x90\\x80\\x80"},
                    Case{"longest_shown_whole", std::string(64, '1'), 64, std::string(64, '1')},
                    Case{"fault_near_the_start", std::string(3, '1') + "x" + std::string(96, '2'),
                         4, "111x" + std::string(16, '2') + "[... 80 bytes ...]"},
                    Case{"fault_in_the_middle", std::string(50, '1') + "x" + std::string(49, '2'),
                         51,
                         std::string(16, '1') + "[... 18 bytes ...]" + std::string(16, '1') + "x" +
                             std::string(16, '2') + "[... 33 bytes ...]"},
                    Case{"ends_too_early", std::string(99, '1') + "e", 101,
                         std::string(16, '1') + "[... 67 bytes ...]" + std::string(16, '1') + "e"}),
    [](const testing::TestParamInfo<Case>& row) { return row.param.name; });

}  // namespace
}  // namespace ombrix::cli
