// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/own_circuit_code.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/assignment_code.h"
#include "engine/code_characters.h"
#include "engine/levels.h"
#include "engine/problem_code.h"
#include "tests/engine/own_circuit_support.h"

namespace ohmira {
namespace {

// Settings of every kind: drawn at each level with what is given, the unknown and shown boxes
// chosen at random, and typed values of four figures.
OwnSetting RandomSetting(std::mt19937& random, int trial) {
  // The trial number decides which features a setting has and the generator supplies the values,
  // so a run of trials covers the combinations evenly and can be repeated. Even trials are drawn
  // from a level and seed, odd ones carry typed values.
  OwnSetting setting;
  setting.shape = Shape(RandomCircuitText(random, 2 + trial % 7));
  const std::vector<int> resistors = setting.shape.Resistors();
  // Draws from the list of resistors the circuit really has. The list must not be empty, as the
  // remainder would then divide by zero.
  const auto any = [&] { return resistors[random() % resistors.size()]; };
  if (trial % 2 == 0) {
    // The trial is even here, so trial % 4 would give only 0 and 2. Halving first reaches all four
    // levels: trials 0, 2, 4 and 6 give 0, 1, 2 and 3.
    setting.level = Levels()[static_cast<std::size_t>(trial / 2 % 4)];
    setting.seed = static_cast<std::uint32_t>(random());
    setting.roundAnswers = trial % 3 == 0;
    setting.given = static_cast<GivenKind>(random() % 4);
    // Only these two kinds refer to a resistor. For the others givenResistor keeps its default.
    if (setting.given == GivenKind::ResistorVoltage || setting.given == GivenKind::ResistorCurrent)
      setting.givenResistor = any();
    if (trial % 5 == 0) setting.unknown = any();
  } else {
    CircuitValues values;
    // Gives multiples of 10 from 10 to 99990, which never need more than four figures. A value
    // with more has no code, and the round trip would fail on it.
    for (const int k : resistors)
      values.r[static_cast<std::size_t>(k)] = static_cast<double>(1 + random() % 9999) * 10;
    values.vs = static_cast<double>(1 + random() % 999);
    if (trial % 3 == 0) {
      values.measured = GivenKind::ResistorCurrent;
      values.measuredResistor = any();
      values.measuredValue = 2.5e-3;
      values.unknown = any();
      // The loop above gave every resistor a value, including this one. It is the one to be found,
      // so its value is cleared to 0.
      values.r[static_cast<std::size_t>(values.unknown)] = 0;
    }
    setting.typed = values;
  }
  // Must come after the given quantity, the unknown and the typed values are set, since the whole
  // setting is passed in to find its boxes.
  const std::vector<int> possible = PossibleBoxes(setting);
  // A remainder of 1 occurs only for odd trials, so shown boxes are tried together with typed
  // values. Every third possible box is taken, in list order.
  if (trial % 4 == 1)
    for (std::size_t i = 0; i < possible.size(); i += 3) setting.shownBoxes.push_back(possible[i]);
  return setting;
}

TEST(CircuitCode, GivesBackEverySetting) {
  std::mt19937 random(1234);
  for (int trial = 0; trial < 2000; ++trial) {
    const OwnSetting setting = RandomSetting(random, trial);
    const std::string code = CircuitCodeText(setting);
    // An empty text means the setting has no code, so the trial stops here instead of reading it.
    ASSERT_FALSE(code.empty()) << CircuitText(setting.shape);
    EXPECT_EQ(code.front(), 'C');
    const OwnSettingReading reading = ReadCircuitCode(code);
    ASSERT_TRUE(reading.setting) << code << ": " << reading.error;
    EXPECT_EQ(*reading.setting, setting) << code;
    // Read as typed by hand: small letters, no hyphens, blanks between.
    std::string typed;
    // Adding 32 turns an ASCII capital into its small letter. The comma joins both additions under
    // the one condition, so a hyphen is dropped without leaving a blank: "C4-7" becomes "c 4 7 ".
    for (const char c : code)
      if (c != '-') typed += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c), typed += ' ';
    EXPECT_EQ(ReadCircuitCode(typed).setting, setting);
    // Never taken for another kind of code.
    EXPECT_FALSE(ReadProblemCode(code).code);
    EXPECT_FALSE(ReadAssignmentCode(code).assignment);
  }
}

TEST(CircuitCode, CatchesEveryReplacementAndNeighbourSwap) {
  std::mt19937 random(99);
  for (int trial = 0; trial < 40; ++trial) {
    const std::string code = CircuitCodeText(RandomSetting(random, trial));
    for (std::size_t at = 0; at < code.size(); ++at) {
      // Hyphens only group the characters, so mistyping one is not part of what the check
      // character must catch.
      if (code[at] == '-') continue;
      for (const char other : kCodeAlphabet) {
        // Putting the same character back would leave a right code, which must still be read.
        if (other == code[at]) continue;
        std::string typo = code;
        typo[at] = other;
        const OwnSettingReading reading = ReadCircuitCode(typo);
        EXPECT_FALSE(reading.setting) << code << " -> " << typo;
      }
      // The characters on either side of a hyphen are neighbours to someone typing the code, so
      // the swap reaches across it.
      std::size_t next = at + 1;
      if (next < code.size() && code[next] == '-') ++next;
      // Swapping two equal characters changes nothing, and the last character has no neighbour
      // after it.
      if (next >= code.size() || code[next] == code[at]) continue;
      std::string swapped = code;
      std::swap(swapped[at], swapped[next]);
      EXPECT_FALSE(ReadCircuitCode(swapped).setting) << code << " -> " << swapped;
    }
  }
}

TEST(CircuitCode, TellsOtherCodesAndMistakesApart) {
  const std::string problem = ProblemCodeText({Circuit::Parallel, Level::Starter, 77});
  EXPECT_EQ(ReadCircuitCode(problem).error,
            "This is a problem code, not a circuit code: open it with File, Open Problem by Code.");
  const std::string assignment =
      AssignmentCodeText({AssignmentExercises::Mixed, Level::Standard, 5, 9});
  EXPECT_EQ(ReadCircuitCode(assignment).error,
            "This is an assignment code, not a circuit code: open it with File, Open Assignment.");
  EXPECT_EQ(ReadCircuitCode("").error, "Type a circuit code: letters and digits beginning with C.");
  // The forbidden letter is reported by name, which helps more than the general message about a
  // mistake.
  EXPECT_EQ(ReadCircuitCode("C4U").error,
            "A circuit code never has the letter U in it. Check that letter.");
  OwnSetting setting;
  setting.shape = Shape("R1 + (R2 | R3)");
  setting.level = Level::Starter;
  setting.seed = 42;
  const std::string code = CircuitCodeText(setting);
  // C, 15 characters and the check, in groups of five.
  EXPECT_EQ(code.size(), 20u);
  EXPECT_EQ(code[5], '-');
  // Cutting the last character removes the check character. The shortened code gets the same
  // message as one with a wrong or swapped character.
  EXPECT_EQ(ReadCircuitCode(code.substr(0, code.size() - 1)).error,
            "This code has a mistake: a letter or digit is wrong, or two are swapped. Check it "
            "against the code you were given.");
  // A value of more than four figures has no code: it goes into a file.
  setting.typed = Values("R1=1234.5, R2=1k, R3=1k, Vs=12");
  EXPECT_EQ(CircuitCodeText(setting), "");
}

// Whatever is typed or pasted, the readers answer with a reading or one message.
TEST(CircuitCode, ReadersTakeAnyText) {
  std::mt19937 random(8);
  // Mixes valid parts of circuits, values, codes and files with a byte that is never valid in
  // UTF-8, so that some texts come close to being right before they fail.
  const std::string pieces[] = {"R1",   "R9", "+",  "|",   "(",        ")",
                                " ",    "=",  "?",  "k",   "M",        ",",
                                "Vs",   "IT", "V3", "1.5", "-",        "\xCE\xA9",
                                "\xFF", "C",  "7",  "\n",  "circuit:", "Ohmira circuit 1\n"};
  for (int trial = 0; trial < 20000; ++trial) {
    std::string text;
    // From 0 to 11 pieces, so the empty text is tried as well.
    const int length = static_cast<int>(random() % 12);
    for (int i = 0; i < length; ++i) text += pieces[random() % std::size(pieces)];
    const ShapeReading shape = ReadCircuit(text);
    // Comparing the two truth values with "not equal" demands exactly one of them: a shape without
    // a message, or a message without a shape. The checks below ask the same of the other readers.
    EXPECT_NE(shape.shape.has_value(), !shape.error.Words().empty()) << text;
    const ValuesReading values = ReadCircuitValues(text);
    EXPECT_NE(values.values.has_value(), !values.error.Words().empty()) << text;
    const OwnSettingReading code = ReadCircuitCode(text);
    EXPECT_NE(code.setting.has_value(), !code.error.empty()) << text;
    const OwnSettingReading file = ReadCircuitFile(text);
    EXPECT_NE(file.setting.has_value(), !file.error.empty()) << text;
  }
}

// Codes whose bits were changed and given a right check character again: read or refused, and
// what reads makes a problem or a refusal, never a crash.
TEST(CircuitCode, ChangedBitsBehindARightCheckCharacter) {
  std::mt19937 random(88);
  int read = 0;
  for (int trial = 0; trial < 5000; ++trial) {
    std::vector<std::uint8_t> digits;
    for (const char c : CircuitCodeText(RandomSetting(random, trial)))
      if (c != '-') digits.push_back(static_cast<std::uint8_t>(CodeDigitOf(c)));
    // Takes off the old check digit, so that the changes fall on the content and a new one can be
    // worked out from it.
    digits.pop_back();
    // Makes one to three changes. Index 0 is left alone because the leading C marks the text as a
    // circuit code. A draw may hit the same place twice or repeat the old digit.
    for (int change = 0; change <= trial % 3; ++change)
      digits[1 + random() % (digits.size() - 1)] = static_cast<std::uint8_t>(random() % 32);
    // With a matching check digit the reader cannot refuse the text as a typing mistake, so the
    // changed fields themselves have to be dealt with.
    digits.push_back(CodeCheckDigit(digits));
    std::string text;
    for (const std::uint8_t digit : digits) text += kCodeAlphabet[digit];
    const OwnSettingReading reading = ReadCircuitCode(text);
    if (!reading.setting) {
      EXPECT_FALSE(reading.error.empty());
      continue;
    }
    ++read;
    // The round draw's search is tried elsewhere; here it would only repeat the same draws.
    OwnSetting setting = *reading.setting;
    setting.roundAnswers = false;
    const OwnProblemResult result = MakeOwnProblem(setting);
    EXPECT_NE(result.problem.has_value(), !result.refusal.Words().empty()) << text;
  }
  // Guards the test itself: if nearly every changed code were refused, the step from a reading to
  // a problem would hardly be tried.
  EXPECT_GT(read, 100);
}

TEST(CircuitFile, GivesBackEverySetting) {
  std::mt19937 random(5);
  for (int trial = 0; trial < 500; ++trial) {
    const OwnSetting setting = RandomSetting(random, trial);
    const std::string text = CircuitFileText(setting);
    const OwnSettingReading reading = ReadCircuitFile(text);
    ASSERT_TRUE(reading.setting) << text << reading.error;
    EXPECT_EQ(*reading.setting, setting) << text;
  }
  // Written as a person might write it, with a comment line ahead of the header and the letter k
  // in the values. 2.2k must arrive as 2200 at index 3, since r is indexed by the resistor's
  // number.
  const OwnSettingReading typed = ReadCircuitFile(
      "# Lesson 4\nOhmira circuit 1\ncircuit: R1 + (R2 | R3)\nvalues: R1=470, R2=1k, "
      "R3=2.2k, Vs=12\nshown: RT, V2\n");
  ASSERT_TRUE(typed.setting) << typed.error;
  EXPECT_EQ(typed.setting->shownBoxes.size(), 2u);
  EXPECT_EQ(typed.setting->typed->r[3], 2200);
}

TEST(CircuitFile, RefusesWhatIsNoCircuitFileWithOneMessage) {
  // Each message is compared whole. Line numbers count from 1 and include the header, while
  // character positions count within the value after the key: in "R1 + R2 +" the last plus is
  // character 9. The text with a null byte is given its length, 17 for the header line and 2 more,
  // because it would otherwise end at the null.
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "This is not a circuit file: it is empty."},
      {"hello\n", "This is not a circuit file: it does not begin with \"Ohmira circuit 1\"."},
      {std::string("Ohmira circuit 1\n\0\x01", 19),
       "This is not a circuit file: it holds characters that are not text."},
      {"Ohmira circuit 1\n\xFF\xFE",
       "This is not a circuit file: it holds characters that are not text."},
      {std::string(kLargestCircuitFile + 1, '#'),
       "This file is too large for a circuit file (more than 16 KB)."},
      {"Ohmira circuit 1\ncircuit: R1 + R2\ncolour: red\n",
       "Line 3: \"colour\" is not a key of a circuit file: use circuit, values, level, seed, "
       "round, given, unknown or shown"},
      {"Ohmira circuit 1\ncircuit: R1 + R2 +\nlevel: Starter\n",
       "Line 2: a resistor is missing after + at character 9"},
      {"Ohmira circuit 1\ncircuit: R1 + R2\ncircuit: R1 | R2\n",
       "Line 3: \"circuit\" is given twice"},
      {"Ohmira circuit 1\ncircuit: R1 + R2\nvalues: R1=0\n",
       "Line 3: R1 = 0 at character 1: a value must be more than 0"},
      {"Ohmira circuit 1\ncircuit: R1 + R2\n", "This circuit file has neither values nor a level."},
      {"Ohmira circuit 1\nlevel: Starter\nseed: 12x\n",
       "Line 3: the seed is a whole number from 0 to 4294967295"},
  };
  for (const auto& c : cases) {
    const OwnSettingReading reading = ReadCircuitFile(c.text);
    EXPECT_FALSE(reading.setting);
    // Only the first 40 characters go into a failure message, as the oversized case would
    // otherwise print more than 16 KB.
    EXPECT_EQ(reading.error, c.error) << c.text.substr(0, 40);
  }
}

TEST(CircuitFile, OpensOnlyARegularFileOfItsOwn) {
  // The process number in the name keeps test runs going on at the same time out of each other's
  // files.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("ohmira-circuit-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "lesson.ohmira";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before it is loaded.
  std::ofstream(file) << "Ohmira circuit 1\ncircuit: R1 | R2\nlevel: Standard\nseed: 3\n";
  const OwnSettingReading good = LoadCircuitFile(file.string());
  ASSERT_TRUE(good.setting) << good.error;
  EXPECT_EQ(good.setting->level, Level::Standard);

  const std::filesystem::path link = folder / "link.ohmira";
  // The link points to the file that has just loaded well, so the refusal can only be about the
  // link and not about the content.
  std::filesystem::create_symlink(file, link);
  EXPECT_EQ(LoadCircuitFile(link.string()).error,
            std::string("\"")
                .append(link.string())
                .append("\" is a symbolic link: open the file it points to."));
  const std::filesystem::path fifo = folder / "fifo.ohmira";
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here. The loader
  // has to refuse it without waiting, or the test would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(LoadCircuitFile(fifo.string()).error,
            "\"" + fifo.string() + "\" is not a file of its own (a folder, a FIFO or a device).");
  EXPECT_FALSE(LoadCircuitFile(folder.string()).setting);
  EXPECT_EQ(LoadCircuitFile((folder / "none").string()).error,
            "\"" + (folder / "none").string() + "\" does not exist.");
  const std::filesystem::path huge = folder / "huge.ohmira";
  // The content is one long comment line just over the limit, so size is the reason expected in
  // the message.
  std::ofstream(huge) << std::string(kLargestCircuitFile + 10, '#');
  EXPECT_EQ(LoadCircuitFile(huge.string()).error,
            "\"" + huge.string() + "\" is too large for a circuit file (more than 16 KB).");
  // Removes the link itself without following it, along with the FIFO and the files.
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace ohmira
