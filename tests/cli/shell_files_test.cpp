// The files that meet ombrix outside the program: the manual page renders and describes every
// unit, and the bash, zsh and fish completions are valid for their shells and offer the
// program's own words (commands, options, units and aliases, reflection kinds, formats, the
// detectors and frequency units of a scan and the built-in limits that `ombrix limits` lists).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "arithmetic/field_strength.h"
#include "arithmetic/level_units.h"
#include "calculators/field_calculator.h"
#include "cli/command_line.h"
#include "cli/command_words.h"
#include "cli/field_unit_names.h"
#include "cli/output_formats.h"
#include "cli/unit_names.h"

namespace {

using testing::HasSubstr;

// Result of one Shell call: out gathers whatever the command line printed, and status is its exit
// code, or -1 when popen failed or the command did not end with a normal exit.
struct ShellRun {
  std::string out;  // standard output and standard error together
  int status;
};

// Runs a command line of /bin/sh; the words in it are the test's own.
ShellRun Shell(const std::string& command) {
  // Starting at -1 with empty output is what a caller sees when popen cannot start the shell.
  ShellRun run{"", -1};
  // The redirect binds only to the last simple command of the line, so in a pipeline or a list
  // such as "a; b" only that last command's error output lands in out.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return run;
  std::array<char, 4096> block{};
  // fread returns 0 at end of input, which ends the loop; only the bytes actually read are
  // appended, so the block needs no terminator.
  while (const std::size_t read = fread(block.data(), 1, block.size(), pipe))
    run.out.append(block.data(), read);
  // pclose waits for the shell and returns its raw wait status, which has to be decoded before it
  // can be compared with an exit code.
  const int status = pclose(pipe);
  // Anything other than a normal exit, such as death by a signal, reports -1 so that it can never
  // equal an expected code like 0 or 4.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// command -v succeeds only when the shell can resolve the name; its printout is discarded, and the
// name goes into the line unquoted.
bool HasProgram(const std::string& name) {
  return Shell("command -v " + name + " >/dev/null").status == 0;
}

// A file that cannot be opened leaves the stream failed, so the result is an empty string rather
// than an error; the completion test relies on this and asserts non-empty.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Folder holding ombrix.bash, _ombrix and ombrix.fish; the syntax, word and bash and fish
// completion tests all read or source their files from here.
const std::filesystem::path kCompletions = OMBRIX_COMPLETIONS_DIR;

// A new empty folder, removed with what it holds at the end of its scope.
struct TemporaryFolder {
  // Stays empty when mkdtemp fails; the scan-example test checks this before writing into it.
  std::filesystem::path path;

  TemporaryFolder() {
    // mkdtemp needs the six trailing X's and overwrites them in place, so the pattern must live in
    // a writable std::string buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "ombrix-shell-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  // The error_code overload of remove_all keeps the destructor from throwing, and the empty check
  // keeps it from touching anything when creation failed.
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  // Copying is deleted so that two objects can never both remove the same folder.
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  // The temporary ofstream is closed at the end of the statement, so the file is complete before
  // any later shell command reads it; an existing file of that name is truncated, and failures go
  // unreported.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(path / name) << text;
  }
};

// The names in the first column of `ombrix limits`, after its header row.
std::vector<std::string> BuiltinLimitNames() {
  std::vector<std::string> names;
  // Runs the real executable; the first getline below throws away the header row.
  std::istringstream rows(Shell(OMBRIX_EXECUTABLE " limits").out);
  std::string row;
  std::getline(rows, row);
  while (std::getline(rows, row))
    names.push_back(row.substr(0, row.find(' ')));
  return names;
}

TEST(BuiltinLimitNamesTest, AreListedByTheProgram) {
  // A superset check, so the program may list more limits than these three without failing the
  // test.
  EXPECT_THAT(BuiltinLimitNames(),
              testing::IsSupersetOf(
                  {"cispr32-b-conducted-qp", "cispr32-b-radiated-3m", "fcc15-b-radiated-3m"}));
}

// Every word a user may complete after `ombrix`, from the program's own tables.
std::vector<std::string> ProgramWords() {
  ombrix::InitLevelUnits();
  // Commands, options and fixed values are spelled out by hand here and must be extended when the
  // program gains one; units, aliases, reflection kinds, formats and limit names are read from the
  // program itself below, so they follow it automatically.
  std::vector<std::string> words{
      "level",     "gain",     "reflect",    "load",      "mismatch", "sum",     "field",
      "--all",     "--coef",   "--af",       "--cable",   "--gain",   "--z0",    "--impedance",
      "--digits",  "--format", "--help",     "--version", "sparam",   "--param", "--band",
      "--summary", "--ports",  "wave",       "antenna",   "eirp",     "link",    "--vf",
      "--er",      "--loss",   "--distance", "--tx",      "--gt",     "--gr"};
  words.insert(words.end(), {"noise", "cascade", "pad", "--nf", "--factor", "--te", "--snr",
                             "--temperature", "--series", "--to", "E24", "E96"});
  words.insert(words.end(), {"scan", "limits", "--unit", "--freq-unit", "--column", "--limit",
                             "--margin", "--detector", "--peaks", "--peak-width", "--plot", "pk",
                             "qp", "av", "Hz", "kHz", "MHz", "GHz"});
  // Each call to ProgramWords runs `ombrix limits` once through the shell.
  for (const std::string& limit : BuiltinLimitNames())
    words.push_back(limit);
  for (int unit = 0; unit < ombrix::LevelUnitNames.Count(); ++unit)
    words.push_back(ombrix::LevelUnitNames.Name(unit));
  for (const ombrix::cli::UnitAlias& alias : ombrix::cli::UnitAliases())
    words.emplace_back(alias.spelling);
  for (std::string_view kind : ombrix::cli::kReflectionKindNames)
    words.emplace_back(kind);
  for (std::string_view format : ombrix::cli::kOutputFormatNames)
    words.emplace_back(format);
  for (int unit = 0; unit < ombrix::kFieldUnitCount; ++unit)
    words.emplace_back(ombrix::FieldRowName(unit).unit);
  for (const ombrix::cli::FieldUnitAlias& alias : ombrix::cli::kFieldUnitAliases)
    words.emplace_back(alias.spelling);
  return words;
}

// Whether `word` stands in `text` between blanks, quotes, brackets or line ends (or before a
// comma), or after the "*" with which zsh marks an option that may be given again.
bool HasWord(const std::string& text, const std::string& word) {
  // The same set bounds a word on both sides; only after the word are ']' and ',' also accepted.
  const auto isBoundary = [](char c) {
    return std::string_view(" \t\n'\"()=[*").find(c) != std::string_view::npos;
  };
  // Searching again from at + 1 means a hit that is part of a longer word does not end the search:
  // for "dBm" in "dBmV dBm", the first hit fails because 'V' follows it, and the second hit
  // succeeds.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    const bool startsWord = at == 0 || isBoundary(text[at - 1]);
    const std::size_t end = at + word.size();
    // Example: in "[text tsv]" the word "tsv" starts after a blank and ends before ']', so it
    // counts as a whole word.
    const bool endsWord =
        end == text.size() || isBoundary(text[end]) || text[end] == ']' || text[end] == ',';
    if (startsWord && endsWord) return true;
  }
  return false;
}

// The parameter is a file name inside kCompletions.
class CompletionFileTest : public testing::TestWithParam<const char*> {};

TEST_P(CompletionFileTest, OffersEveryWordOfTheProgram) {
  const std::string completion = ReadFile(kCompletions / GetParam());
  ASSERT_FALSE(completion.empty());
  for (const std::string& word : ProgramWords()) {
    // fish names a long option without its dashes: "-l format".
    const bool isOption = word.starts_with("--");
    // Example: "--format" is accepted in the fish file if it contains "-l format", even though
    // "--format" itself never appears there.
    EXPECT_TRUE(HasWord(completion, word) ||
                (isOption && HasWord(completion, "-l " + word.substr(2))))
        << word;
  }
}

// gtest allows only letters, digits and underscores in parameter names, and "ombrix.bash" contains
// a dot, so the index is used instead: 0 is bash, 1 is zsh and 2 is fish.
INSTANTIATE_TEST_SUITE_P(Shells, CompletionFileTest,
                         testing::Values("ombrix.bash", "_ombrix", "ombrix.fish"),
                         [](const testing::TestParamInfo<const char*>& file) {
                           return std::to_string(file.index);
                         });

TEST(CompletionSyntaxTest, EachShellReadsItsFile) {
  struct Check {
    const char* shell;
    std::string command;
  };
  // bash -n and zsh -n parse without running anything, and fish --no-execute does the same, so
  // nothing is defined or completed here.
  const std::vector<Check> checks{
      {"bash", "bash -n " + (kCompletions / "ombrix.bash").string()},
      {"zsh", "zsh -n " + (kCompletions / "_ombrix").string()},
      {"fish", "fish --no-execute " + (kCompletions / "ombrix.fish").string()}};
  std::string missing;
  for (const Check& check : checks) {
    // A missing shell is only recorded, so the shells that are installed are still checked before
    // the skip at the end.
    if (!HasProgram(check.shell)) {
      missing += std::string(" ") + check.shell;
      continue;
    }
    const ShellRun run = Shell(check.command);
    EXPECT_EQ(run.status, 0) << check.shell << ": " << run.out;
  }
  if (!missing.empty()) GTEST_SKIP() << "not installed, so not checked:" << missing;
}

// Loaded before ombrix.bash in the same shell so that its functions are defined when _ombrix runs;
// when it is absent, the bash tests skip.
constexpr const char* kBashCompletionLibrary = "/usr/share/bash-completion/bash_completion";

// What bash offers after the words of `line`, the last of which is being completed, in the
// working folder `folder`.
std::string BashOffers(const std::string& line, const std::filesystem::path& folder = ".") {
  // Sets up what bash hands a completion function on Tab. COMP_WORDS splits the line unquoted, a
  // trailing blank adds an empty word, and COMP_CWORD points at the last word. Example: "ombrix "
  // gives (ombrix '') and COMP_CWORD=1, while "ombrix level 0 dBm" gives four words with
  // COMP_CWORD=3. Each reply is printed with a blank after it, so expected strings end in a blank,
  // or are empty when there is nothing to offer. The line must not contain a single quote.
  const std::string script = "source " + std::string(kBashCompletionLibrary) + "; source " +
                             (kCompletions / "ombrix.bash").string() + "; COMP_LINE='" + line +
                             "'; COMP_POINT=${#COMP_LINE}; COMP_WORDS=(" + line +
                             "); [[ $COMP_LINE == *' ' ]] && COMP_WORDS+=(''); "
                             "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _ombrix; "
                             "((${#COMPREPLY[@]})) && printf '%s ' \"${COMPREPLY[@]}\"";
  // The quoted heredoc delimiter 'EOF' stops the outer /bin/sh from expanding the $ signs in the
  // script, and "$(cat ...)" passes the whole script to bash -c as one argument; the cd makes file
  // completion list the given folder.
  return Shell("cd '" + folder.string() + "' && bash -c \"$(cat <<'EOF'\n" + script + "\nEOF\n)\"")
      .out;
}

TEST(BashCompletionTest, OffersTheWordThatFitsWhereTheCursorIs) {
  if (!std::filesystem::exists(kBashCompletionLibrary))
    GTEST_SKIP() << "bash-completion is not installed";
  // With bash the expected order is the order of the completion script, not alphabetical.
  EXPECT_EQ(BashOffers("ombrix "),
            "level gain reflect load mismatch sum field wave antenna eirp link noise cascade pad "
            "sparam scan limits --help --version ");
  EXPECT_EQ(BashOffers("ombrix level 0 dBm"), "dBmV dBmA dBm dBmW ");
  EXPECT_EQ(BashOffers("ombrix level --impedance 75 0 m"), "mV mA mW ");
  EXPECT_EQ(BashOffers("ombrix level "), "");  // the value is the user's
  EXPECT_EQ(BashOffers("ombrix reflect "), "vswr coef rl ml reflected transmitted ");
  EXPECT_EQ(BashOffers("ombrix sum 0 dBm 3 m"), "mV mA mW ");
  EXPECT_EQ(BashOffers("ombrix sum 0 dBm 3 mW "), "");  // the next value is the user's
  EXPECT_EQ(BashOffers("ombrix field --z0 377 10 V/"), "V/m ");
  EXPECT_EQ(BashOffers("ombrix field 10 V/m --a"), "--af ");
  EXPECT_EQ(BashOffers("ombrix mismatch 1.5 2 --c"), "--coef ");
  EXPECT_EQ(BashOffers("ombrix gain 1 2 --format "), "text tsv csv json ");
  EXPECT_EQ(BashOffers("ombrix gain --"), "--digits --format --help ");
  EXPECT_EQ(BashOffers("ombrix level 0 dBm --format=j"), "json ");
  EXPECT_EQ(BashOffers("ombrix sparam --band 1GHz 2GHz x.s2p --su"), "--summary ");
  EXPECT_EQ(BashOffers("ombrix wave 2.4GHz --"), "--vf --er --digits --format --help ");
  EXPECT_EQ(BashOffers("ombrix eirp 30 dB"), "dBm dBW ");
  EXPECT_EQ(BashOffers("ombrix eirp --gain 3 30 "), "dBm dBW mW W ");
  EXPECT_EQ(BashOffers("ombrix link 2.4GHz 100m --tx 20 m"), "mW ");
  EXPECT_EQ(BashOffers("ombrix link --tx 20 dBm 2.4GHz "), "");  // the distance is the user's
  EXPECT_EQ(BashOffers("ombrix noise 1MHz --"),
            "--nf --factor --te --snr --temperature --digits --format --help ");
  EXPECT_EQ(BashOffers("ombrix noise --temperature 300 1MHz --s"), "--snr ");
  EXPECT_EQ(BashOffers("ombrix pad 6 --series "), "E24 E96 ");
  EXPECT_EQ(BashOffers("ombrix pad --to 50 --i"), "--impedance ");
  EXPECT_EQ(BashOffers("ombrix cascade 20:3 --"), "--digits --format --help ");
  EXPECT_EQ(BashOffers("ombrix eirp --distance 3m 30 "), "dBm dBW mW W ");  // one distance
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --"),
            "--unit --impedance --freq-unit --column --factor --gain --distance --limit --margin "
            "--detector --peaks --peak-width --plot --partial --si --digits --format --help ");
  // --si takes on or off after both scan and sparam.
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --si "), "on off ");
  EXPECT_EQ(BashOffers("ombrix sparam x.s2p --si o"), "on off ");
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --unit dBm"), "dBmV dBmA dBm dBmW ");
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --freq-unit "), "Hz kHz MHz GHz ");
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --detector "), "pk qp av ");
  EXPECT_EQ(BashOffers("ombrix scan --limit fcc15-b"),
            "fcc15-b-conducted-av fcc15-b-conducted-qp fcc15-b-radiated-3m ");
  EXPECT_EQ(BashOffers("ombrix limits --"), "--help ");
}

// Files are offered where a command takes one, and only there.
TEST(BashCompletionTest, OffersFilesWhereTheCommandTakesOne) {
  if (!std::filesystem::exists(kBashCompletionLibrary))
    GTEST_SKIP() << "bash-completion is not installed";
  // Write is a const member, so a const folder can still be filled.
  const TemporaryFolder folder;
  // Only the names matter here; each file just holds a newline.
  for (const char* name : {"cispr32-own.limit", "scan.csv", "picture.svg"})
    folder.Write(name, "\n");
  EXPECT_EQ(BashOffers("ombrix scan c", folder.path), "cispr32-own.limit ");  // any file
  // the two distances are skipped, so the scan's file is still to come
  EXPECT_EQ(BashOffers("ombrix scan --distance 3 10 s", folder.path), "scan.csv ");
  EXPECT_EQ(BashOffers("ombrix scan scan.csv ", folder.path), "");
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --factor s", folder.path), "scan.csv ");
  // "cispr32-b-c" matches built-in limits only, while "cispr32-o" below matches no built-in name,
  // so the file is offered instead: --limit completes both built-in names and files.
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --limit cispr32-b-c", folder.path),
            "cispr32-b-conducted-av cispr32-b-conducted-qp ");
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --limit cispr32-o", folder.path),
            "cispr32-own.limit ");
  // Of the three files, only the .svg one is offered after --plot, although nothing has been typed
  // yet.
  EXPECT_EQ(BashOffers("ombrix scan scan.csv --plot ", folder.path), "picture.svg ");
  EXPECT_EQ(BashOffers("ombrix field 10 dBuV --gain ", folder.path), "");  // a number in dB
}

TEST(FishCompletionTest, OffersTheWordThatFitsWhereTheCursorIs) {
  if (!HasProgram("fish")) GTEST_SKIP() << "fish is not installed";
  // complete -C prints each candidate with a tab before its description; cut keeps the candidate,
  // and sort makes the result independent of the script's order. That is why uppercase comes
  // first, as in "GHz Hz MHz kHz". --no-config keeps the user's own fish setup out of the answer.
  const auto offers = [](const std::string& line) {
    return Shell("fish --no-config -c 'source " + (kCompletions / "ombrix.fish").string() +
                 "; complete -C \"" + line + "\"' | cut -f 1 | sort | tr '\\n' ' '")
        .out;
  };
  EXPECT_EQ(offers("ombrix reflect "), "coef ml reflected rl transmitted vswr ");
  EXPECT_EQ(offers("ombrix sum 0 dBm 0 dBm"), "dBm dBmA dBmV dBmW ");
  EXPECT_EQ(offers("ombrix level 0 dBm"), "dBm dBmA dBmV dBmW ");
  // fish completes an option and its value together as one token.
  EXPECT_EQ(offers("ombrix level 0 --format="),
            "--format=csv --format=json --format=text --format=tsv ");
  EXPECT_EQ(offers("ombrix pad 6 --series "), "E24 E96 ");
  EXPECT_EQ(offers("ombrix scan scan.csv --detector "), "av pk qp ");
  EXPECT_EQ(offers("ombrix scan scan.csv --freq-unit "), "GHz Hz MHz kHz ");
  EXPECT_EQ(offers("ombrix scan --limit fcc15-b"),
            "fcc15-b-conducted-av fcc15-b-conducted-qp fcc15-b-radiated-3m ");
}

TEST(ManualTest, RendersWithoutWarningsAndNamesEveryUnitAndExitStatus) {
  if (!HasProgram("groff")) GTEST_SKIP() << "groff is not installed";
  // -ww turns on every warning and -z discards the page itself, so any output at all is a warning;
  // -k runs the input through preconv.
  const ShellRun warnings = Shell("groff -k -man -Tutf8 -ww -z " OMBRIX_MANUAL);
  EXPECT_EQ(warnings.status, 0);
  EXPECT_EQ(warnings.out, "");
  // -P-cbou tells grotty to emit no escape sequences or overstriking for bold and underline,
  // leaving plain text that plain substring matches can compare.
  const ShellRun page = Shell("groff -k -man -Tutf8 -P-cbou " OMBRIX_MANUAL);
  ASSERT_EQ(page.status, 0) << page.out;
  // A section heading counts only when it stands alone on its own line.
  for (const char* section : {"NAME", "SYNOPSIS", "COMMANDS", "OPTIONS", "UNITS", "NUMBER ENTRY",
                              "EMISSION SCANS", "OUTPUT FORMATS", "EXIT STATUS", "EXAMPLES"})
    EXPECT_THAT(page.out, HasSubstr(std::string("\n") + section + "\n"));
  for (const std::string& word : ProgramWords())
    EXPECT_TRUE(HasWord(page.out, word)) << word;
  // Each exit status is looked for alone on a line after seven blanks, the indent at which the
  // rendered page sets it.
  for (const char* status : {"0", "1", "2", "3", "4", "64", "65", "66", "74"})
    EXPECT_THAT(page.out, HasSubstr(std::string("\n       ") + status + "\n"));
  // The ohm sign is matched as UTF-8, which -k and -Tutf8 let through.
  EXPECT_THAT(page.out, HasSubstr("0 dBm at 50 \u03A9 in all 18 units"));
}

// The lines of a text with their leading blanks removed and every other run of blanks and
// tabs made one blank, as a page sets them whatever its indent and tab stops.
std::string Squeezed(const std::string& text) {
  // >> splits on any whitespace, so for example "   0 dBm\t  = 1 mW" becomes "0 dBm = 1 mW\n".
  // Empty lines stay empty, and every line, including a last one without a newline, ends in '\n'.
  // Both the page and the program output are squeezed, so differences in column alignment cancel
  // out.
  std::string lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    std::istringstream words(line);
    std::string squeezed;
    for (std::string word; words >> word;)
      squeezed += (squeezed.empty() ? "" : " ") + word;
    lines += squeezed + '\n';
  }
  return lines;
}

// The examples in the manual show what the program prints.
TEST(ManualTest, ShowsTheProgramsOwnOutputInItsExamples) {
  if (!HasProgram("groff")) GTEST_SKIP() << "groff is not installed";
  const std::string page = Squeezed(Shell("groff -k -man -Tutf8 -P-cbou " OMBRIX_MANUAL).out);
  const ShellRun levels = Shell(OMBRIX_EXECUTABLE " level 0 dBm");
  ASSERT_EQ(levels.status, 0);
  // The program's output must follow the "$ ombrix ..." line directly on the page.
  EXPECT_THAT(page, HasSubstr("$ ombrix level 0 dBm\n" + Squeezed(levels.out)));
  // The page shows input redirected from vswr.txt; here three values are piped in instead, and "-"
  // makes reflect read them from standard input.
  const ShellRun reflections =
      Shell("printf '1.5\\n2\\n3\\n' | " OMBRIX_EXECUTABLE " reflect vswr -");
  EXPECT_THAT(page, HasSubstr("$ ombrix reflect vswr - < vswr.txt\n" + Squeezed(reflections.out)));
  for (const char* example :
       {"reflect vswr 1.5 --all", "load 50 50 --digits 4", "mismatch 1.5 2 --digits 4",
        "field 10 V/m --digits 4", "wave 2.4GHz --digits 4", "antenna 100MHz --gain 0 --digits 4",
        "eirp 30 dBm --gain 0 --distance 3m --digits 4",
        "link 2.4GHz 100m --tx 20 dBm --gt 2 --gr 2 --digits 4", "noise 1MHz --nf 3 --snr 10",
        "cascade 20:3:30 -10:10:40 30:6:40 --digits 4", "pad 6 --series E24 --digits 4",
        "pad --to 50 --impedance 75 --digits 4"}) {
    // OMBRIX_EXECUTABLE is joined to " " as a string literal, so it has to expand to one.
    const ShellRun run = Shell(std::string(OMBRIX_EXECUTABLE " ") + example);
    ASSERT_EQ(run.status, 0) << example;
    EXPECT_THAT(page, HasSubstr(std::string("$ ombrix ") + example + "\n" + Squeezed(run.out)));
  }
}

// The scan examples: the files as the page shows them, and what the program makes of them.
TEST(ManualTest, ShowsTheProgramsOwnScanOfItsExampleFiles) {
  if (!HasProgram("groff")) GTEST_SKIP() << "groff is not installed";
  const std::string page = Squeezed(Shell("groff -k -man -Tutf8 -P-cbou " OMBRIX_MANUAL).out);
  const TemporaryFolder folder;
  // The example files and the report below are written into this folder.
  ASSERT_FALSE(folder.path.empty());
  const std::string limit =
      "# standard: in-house, after CISPR 32 class B at 3 m\n# detector: qp\nMHz dBuV/m\n"
      "30 40\n230 40\n230 47\n1000 47\n";
  // The columns are separated by semicolons, and 44,5 uses a comma as the decimal mark; the page
  // must show this exact text once squeezed.
  const std::string scan = "Frequency [MHz];Level [dBuV]\n100;30\n300;44,5\n";
  folder.Write("limit.txt", limit);
  folder.Write("scan.txt", scan);
  EXPECT_THAT(page, HasSubstr("$ cat limit.txt\n" + Squeezed(limit)));
  EXPECT_THAT(page, HasSubstr("$ cat scan.txt\n" + Squeezed(scan)));
  // Running from inside the folder lets the relative names limit.txt, scan.txt and report.txt
  // resolve there.
  const std::string inFolder = "cd '" + folder.path.string() + "' && " OMBRIX_EXECUTABLE " ";

  const std::string table = "scan scan.txt --factor 2 --limit limit.txt --format csv";
  const ShellRun rows = Shell(inFolder + table);
  ASSERT_EQ(rows.status, 0) << rows.out;
  EXPECT_THAT(page, HasSubstr("$ ombrix " + table + "\n" + Squeezed(rows.out)));

  const std::string report = "scan scan.txt --factor 2 --limit limit.txt --margin 1 > report.txt";
  // With output sent to report.txt, only the line printed by echo $? reaches out, so this checks
  // the scan's own exit status.
  const ShellRun marginal = Shell(inFolder + report + "; echo $?");
  EXPECT_EQ(marginal.out, "4\n");
  // Only the report's last line is compared with what the page shows after "tail -n 1 report.txt".
  const ShellRun verdict = Shell("tail -n 1 '" + (folder.path / "report.txt").string() + "'");
  EXPECT_THAT(page, HasSubstr("$ ombrix " + report + "; echo $?\n4\n$ tail -n 1 report.txt\n" +
                              Squeezed(verdict.out)));
}

}  // namespace
