// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ohmira {

// Which of the program's commands read an option. An option of a command that does not read it
// is told by that command, in its own words.
enum OptionUse : unsigned {
  kAnyCommand = 1u << 0,       // --help, --version, --language
  kWindowOption = 1u << 1,     // the window program's own
  kQtOption = 1u << 2,         // Qt's own: one dash or two, a value after it or after '='
  kExportOption = 1u << 3,     // --export-progress, --export-answers
  kClassroomOption = 1u << 4,  // read by --worksheet, --moodle-xml and --class-report
  kChoiceOption = 1u << 5,     // a drawn class set's choices
  kCodeOption = 1u << 6,       // read by --assignment-code
  kHandInOption = 1u << 7,     // read by --hand-in
};

enum class OptionTakes { Nothing, Value, ValueThenFiles };

struct OptionRow {
  std::string_view name;  // with its dashes; Qt's with one
  OptionTakes takes;
  std::string_view needs;  // its missing value, as "NAME needs ..." says it
  unsigned use;            // OptionUse bits
};

// Every option of the program and of Qt, one row each. A new option is a row here, its words in
// kUsageLine and its reading in the command that takes it.
std::span<const OptionRow> OptionTable();

// The first line of --help: every option above in it.
extern const char kUsageLine[];

// One argument as read by the table.
struct GivenOption {
  const OptionRow* row = nullptr;         // null for a word the program does not know
  std::string_view text;                  // as written
  std::optional<std::string_view> value;  // none when the command line ends before it
  std::vector<std::string_view> files;    // the files after --class-report's output
  bool Is(std::string_view name) const { return row != nullptr && row->name == name; }
  bool Missing() const { return row != nullptr && row->takes != OptionTakes::Nothing && !value; }
  // "NAME needs ...", for an option whose value is missing.
  std::string NeedsLine() const;
};

// The arguments read once, in order, each option with its value.
class CommandLine {
 public:
  CommandLine(int argc, char** argv);

  const std::vector<GivenOption>& Given() const { return given_; }
  const GivenOption* First(std::string_view name) const;
  const GivenOption* Last(std::string_view name) const;
  // The first of the given options that is any of `names`.
  const GivenOption* FirstOf(std::initializer_list<std::string_view> names) const;
  int Count(std::string_view name) const;
  // --help or --version, the first of them wherever it stands, even where a value would go: it is
  // answered before anything else is read.
  std::optional<std::string_view> InformationAsked() const { return information_; }

  // The program's name and Qt's options alone, for the application object: nothing of the
  // program's own options reaches Qt. Lives as long as this object.
  int& QtArgc() { return qtArgc_; }
  char** QtArgv() { return qtArgv_.data(); }

 private:
  std::vector<GivenOption> given_;
  std::optional<std::string_view> information_;
  std::vector<char*> qtArgv_;
  int qtArgc_ = 0;
};

}  // namespace ohmira
