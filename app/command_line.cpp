// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCoreApplication>
#include <algorithm>

#include "app/command_words.h"

namespace ohmira {

namespace {

// Reads the command line against one table that holds the program's options and Qt's. The
// constructor looks for --help or --version first, then turns the remaining words into GivenOption
// entries in their order, pairing options with values and copying Qt's into an argv of their own.
// First, Last, FirstOf and Count then search those entries by the row's name. The entries are
// views into argv, so argv's strings must outlive the CommandLine.
constexpr std::string_view kValue = QT_TRANSLATE_NOOP("CommandLine", "a value");
constexpr std::string_view kFileOrDash =
    QT_TRANSLATE_NOOP("CommandLine", "a file name, or - for standard output");

// The parser matches a program option by its whole name, but drops the first character of a Qt
// row's name before comparing, so a Qt row must be written with exactly one dash.
constexpr OptionRow kOptions[] = {
    {"--help", OptionTakes::Nothing, {}, kAnyCommand},
    {"--version", OptionTakes::Nothing, {}, kAnyCommand},
    {"--language", OptionTakes::Value,
     QT_TRANSLATE_NOOP("CommandLine", "a code: system, en, de, fr or es"), kAnyCommand},
    {"--export-progress", OptionTakes::Value, kFileOrDash, kExportOption},
    {"--export-answers", OptionTakes::Value, kFileOrDash, kExportOption},
    {"--high-contrast", OptionTakes::Nothing, {}, kWindowOption},
    {"--circuit", OptionTakes::Value, kValue, kWindowOption},
    {"--circuit-file", OptionTakes::Value, kValue, kWindowOption},
    {"--problem", OptionTakes::Value, kValue, kWindowOption | kClassroomOption},
    {"--assignment", OptionTakes::Value, kValue, kWindowOption | kClassroomOption | kHandInOption},
    {"--worksheet", OptionTakes::Value, kValue, kClassroomOption},
    {"--moodle-xml", OptionTakes::Value, kValue, kClassroomOption},
    {"--class-report", OptionTakes::ValueThenFiles, kValue, kClassroomOption},
    {"--exercise", OptionTakes::Value, kValue, kClassroomOption | kChoiceOption | kCodeOption},
    {"--count", OptionTakes::Value, kValue, kClassroomOption | kChoiceOption | kCodeOption},
    {"--seed", OptionTakes::Value, kValue, kClassroomOption | kChoiceOption | kCodeOption},
    {"--level", OptionTakes::Value, kValue, kClassroomOption | kChoiceOption | kCodeOption},
    {"--names", OptionTakes::Value, kValue, kClassroomOption | kChoiceOption},
    {"--per-learner", OptionTakes::Value, kValue, kClassroomOption | kChoiceOption},
    {"--no-answers", OptionTakes::Nothing, {}, kClassroomOption | kChoiceOption},
    {"--paper", OptionTakes::Value, kValue, kClassroomOption},
    {"--assignment-code", OptionTakes::Nothing, {}, kCodeOption},
    {"--hand-in", OptionTakes::Value, kFileOrDash, kHandInOption},
    // Qt's own, left to it (-platform, -style and the like).
    {"-platform", OptionTakes::Value, kValue, kQtOption},
    {"-platformpluginpath", OptionTakes::Value, kValue, kQtOption},
    {"-platformtheme", OptionTakes::Value, kValue, kQtOption},
    {"-plugin", OptionTakes::Value, kValue, kQtOption},
    {"-qwindowgeometry", OptionTakes::Value, kValue, kQtOption},
    {"-qwindowicon", OptionTakes::Value, kValue, kQtOption},
    {"-qwindowtitle", OptionTakes::Value, kValue, kQtOption},
    {"-session", OptionTakes::Value, kValue, kQtOption},
    {"-style", OptionTakes::Value, kValue, kQtOption},
    {"-stylesheet", OptionTakes::Value, kValue, kQtOption},
    {"-display", OptionTakes::Value, kValue, kQtOption},
    {"-geometry", OptionTakes::Value, kValue, kQtOption},
    {"-name", OptionTakes::Value, kValue, kQtOption},
    {"-title", OptionTakes::Value, kValue, kQtOption},
    {"-visual", OptionTakes::Value, kValue, kQtOption},
    {"-qmljsdebugger", OptionTakes::Value, kValue, kQtOption},
    {"-dialogs", OptionTakes::Value, kValue, kQtOption},
    {"-fontengine", OptionTakes::Value, kValue, kQtOption},
    {"-reverse", OptionTakes::Nothing, {}, kQtOption},
    {"-widgetcount", OptionTakes::Nothing, {}, kQtOption},
    {"-nograb", OptionTakes::Nothing, {}, kQtOption},
    {"-dograb", OptionTakes::Nothing, {}, kQtOption},
    {"-sync", OptionTakes::Nothing, {}, kQtOption},
    {"-testability", OptionTakes::Nothing, {}, kQtOption},
};

}  // namespace

std::span<const OptionRow> OptionTable() { return kOptions; }

const char kUsageLine[] =
    "Usage: ohmira [--help | --version | --export-progress FILE|- |"
    " --export-answers FILE|- | [--high-contrast] [--problem CODE] |"
    " --worksheet FILE.pdf|- | --moodle-xml FILE.xml|- |"
    " --class-report OUT.pdf|OUT.csv|- FILE.csv... |"
    " --assignment-code | --assignment CODE | --hand-in FILE|- [--assignment CODE] |"
    " --circuit \"R1 + (R2 | R3)[; R1=470, R2=1k, R3=2.2k, Vs=12]\"|CODE |"
    " --circuit-file FILE.ohmira]"
    " [--exercise series|parallel|series-parallel|mixed|CIRCUIT-CODE|FILE.ohmira] [--count N]"
    " [--seed N]"
    " [--level L] [--names FILE] [--per-learner N] [--paper a4|letter] [--no-answers]"
    " [--language system|en|de|fr|es]"
    " [Qt options]\n";

// Valid only when `row` is set, which Missing() checks. The inner call translates the row's words
// and the outer one puts them at %2, as in "--hand-in needs a file name, or - for standard
// output". The inner string is a temporary that lives until the whole expression ends, so the view
// of it holds.
std::string GivenOption::NeedsLine() const {
  // Every row's words are a literal, so `needs` ends where the words do.
  return CommandWords(QT_TRANSLATE_NOOP("CommandLine", "%1 needs %2"),
                      {text, CommandWords(row->needs.data())});
}

CommandLine::CommandLine(int argc, char** argv) {
  const std::span<const OptionRow> table = OptionTable();
  qtArgv_.push_back(argc > 0 ? argv[0] : nullptr);
  // A pass of its own, because the main loop can swallow these words: in "-style --help" it takes
  // --help as the style's value.
  for (int i = 1; i < argc && !information_; ++i)
    if (const std::string_view word = argv[i]; word == "--help" || word == "--version")
      information_ = word;
  for (int i = 1; i < argc; ++i) {
    // Each word not consumed as a value or file gets an entry, and an unknown one keeps a null
    // row. One entry is added per round, so the reference stays good throughout it.
    GivenOption& given = given_.emplace_back();
    given.text = argv[i];
    // The name must match in full: "--seed=5" finds no row here, nor among Qt's below, and stays
    // unknown.
    const auto own = std::find_if(table.begin(), table.end(), [&](const auto& row) {
      return (row.use & kQtOption) == 0 && row.name == given.text;
    });
    if (own != table.end()) {
      given.row = &*own;
      // Another of the program's options is no value: "--export-progress --worksheet" wants its
      // file, and is told so, rather than writing a file named "--worksheet".
      const bool nextIsOwnOption =
          i + 1 < argc && std::any_of(table.begin(), table.end(), [&](const auto& row) {
            return (row.use & kQtOption) == 0 && row.name == std::string_view(argv[i + 1]);
          });
      // Without a usable next word the value stays empty, which Missing() reports. A lone "-" does
      // count as a value.
      if (own->takes != OptionTakes::Nothing && i + 1 < argc && !nextIsOwnOption)
        given.value = argv[++i];
      // Files run up to the next word that starts with two dashes: "--class-report out.pdf a.csv
      // b.csv --paper a4" gives the value out.pdf and two files, and leaves --paper for the next
      // round. When the output name is missing, no files are gathered.
      if (own->takes == OptionTakes::ValueThenFiles && given.value)
        while (i + 1 < argc && std::string_view(argv[i + 1]).substr(0, 2) != "--")
          given.files.emplace_back(argv[++i]);
      continue;
    }
    // Qt's options come with one dash or two, some with a value after them or after '='.
    std::string_view name = given.text;
    // Plain words and a lone "-" end here with a null row.
    if (name.size() < 2 || name[0] != '-') continue;
    // "--style" and "-style" both become "style", to compare with the row's name less its dash.
    name.remove_prefix(name.substr(0, 2) == "--" ? 2 : 1);
    // With no '=' this is npos, and substr(0, npos) below compares the whole name; "style=fusion"
    // is compared as "style".
    const std::size_t equals = name.find('=');
    const auto qt = std::find_if(table.begin(), table.end(), [&](const auto& row) {
      return (row.use & kQtOption) != 0 && row.name.substr(1) == name.substr(0, equals);
    });
    if (qt == table.end()) continue;
    if (equals != std::string_view::npos) {
      if (qt->takes == OptionTakes::Nothing) continue;  // a value it does not take: unknown
      given.row = &*qt;
      given.value = name.substr(equals + 1);
      // The joined form goes to Qt as the single word it was written as.
      qtArgv_.push_back(argv[i]);
      continue;
    }
    given.row = &*qt;
    qtArgv_.push_back(argv[i]);
    // Unlike the program's own options, a Qt option takes whatever word follows: "-style --seed"
    // makes --seed the value.
    if (qt->takes != OptionTakes::Nothing && i + 1 < argc) {
      given.value = argv[++i];
      qtArgv_.push_back(argv[i]);
    }
  }
  // Counted before the closing null goes in, so that argv[argc] is null as in main's own
  // arguments.
  qtArgc_ = static_cast<int>(qtArgv_.size());
  qtArgv_.push_back(nullptr);
}

// The pointer leads into given_ and lasts no longer than this object. Names are the table's, so
// "-style" also finds an option written "--style".
const GivenOption* CommandLine::First(std::string_view name) const {
  for (const GivenOption& given : given_)
    if (given.Is(name)) return &given;
  return nullptr;
}

const GivenOption* CommandLine::Last(std::string_view name) const {
  for (auto each = given_.rbegin(); each != given_.rend(); ++each)
    if (each->Is(name)) return &*each;
  return nullptr;
}

const GivenOption* CommandLine::FirstOf(std::initializer_list<std::string_view> names) const {
  for (const GivenOption& given : given_)
    for (const std::string_view name : names)
      if (given.Is(name)) return &given;
  return nullptr;
}

// Counts repeats, including those whose value is missing; a word taken as another option's value
// is not counted.
int CommandLine::Count(std::string_view name) const {
  return static_cast<int>(
      std::count_if(given_.begin(), given_.end(), [&](const auto& each) { return each.Is(name); }));
}

}  // namespace ohmira
