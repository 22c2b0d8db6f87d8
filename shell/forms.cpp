// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/forms.h"

#include <malloc.h>
#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QMetaObject>
#include <QPixmapCache>
#include <QPointer>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/levels.h"
#include "engine/own_circuit_code.h"
#include "shell/announcer.h"
#include "shell/contrast.h"
#include "shell/data_folder.h"
#include "shell/form_window.h"
#include "shell/interface_language.h"
#include "shell/kept_file.h"
#include "shell/line_edit_face.h"
#include "shell/qt_wording.h"
#include "shell/shown_text.h"
#include "shell/text_size.h"
#include "shell/window_names.h"

namespace ohmira {

namespace {

void Notice(const std::string& line) { std::fprintf(stderr, "ohmira: %s\n", line.c_str()); }

// The kept level, Classic when none is kept.
Level ReadKeptLevel() {
  std::string notice;
  const std::optional<std::string> kept = ReadKeptFile("level", 32, "the kept level", notice);
  if (!notice.empty()) Notice(notice + "; Classic is used");
  if (!kept) return Level::Classic;
  std::string_view text(*kept);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
    text.remove_suffix(1);
  if (const std::optional<Level> level = LevelFromName(text)) return *level;
  // The file's bytes are anyone's: shown escaped, never as a terminal would take them.
  Notice("the kept level \"" +
         ShownText(QByteArray(text.data(), static_cast<qsizetype>(text.size())), 32).toStdString() +
         "\" is not one of Classic, Starter, Standard, Advanced; Classic is used");
  return Level::Classic;
}

void WriteKeptLevel(Level level) {
  std::string notice;
  if (!WriteKeptFile("level", std::string(LevelName(level)) + '\n', "the level", notice) &&
      !notice.empty())
    Notice(notice);
}

// The assignments' progress, in the file beside the level's.
constexpr char kAssignmentsFile[] = "assignments";

void WriteKeptAssignments(const std::string& text) {
  std::string notice;
  if (!WriteKeptFile(kAssignmentsFile, text, "the assignment's progress", notice) &&
      !notice.empty())
    Notice(notice);
}

// The kept looks, in the files beside the level's.
constexpr char kTextSizeFile[] = "text-size";
constexpr char kContrastFile[] = "contrast";

// A kept choice's text without its line end; nothing when none is kept or it cannot be read,
// which is one notice saying what is used instead.
std::optional<std::string> ReadKeptChoice(const char* name, const char* what,
                                          const std::string& fallback) {
  std::string notice;
  std::optional<std::string> kept = ReadKeptFile(name, 32, what, notice);
  if (!notice.empty()) Notice(notice + "; " + fallback + " is used");
  while (kept && !kept->empty() &&
         (kept->back() == '\n' || kept->back() == '\r' || kept->back() == ' '))
    kept->pop_back();
  return kept;
}

// A kept text as a notice shows it: never a control character of its own.
std::string Shown(const std::string& text) {
  return ShownText(QByteArray(text.data(), static_cast<qsizetype>(text.size())), 32).toStdString();
}

void KeepChoice(const char* name, const std::string& text, const char* what) {
  std::string notice;
  if (!WriteKeptFile(name, text + '\n', what, notice) && !notice.empty()) Notice(notice);
}

}  // namespace

Forms::Forms(NumberSettings settings, MessageBoxes& messages, std::function<void()> quit,
             WindowFactory factory)
    : settings_(std::move(settings)),
      messages_(messages),
      quit_(std::move(quit)),
      factory_(std::move(factory)),
      calculator_(settings_,
                  [this](const std::string& text, const std::string& title) {
                    FormWindow* owner = Loaded(QString::fromLatin1(window_names::kCalculator));
                    // The engine's words are marked texts, in the interface's language here.
                    messages_.Show(owner, QCoreApplication::translate("Calculator", text.c_str()),
                                   QCoreApplication::translate("Calculator", title.c_str()),
                                   MessageBoxes::Icon::Exclamation);
                  }),
      levelWriter_(std::make_unique<QThreadPool>()) {
  levelWriter_->setMaxThreadCount(1);
  InstallLineEditFace();  // before any window is shown to a screen reader
}

Forms::~Forms() {
  // A tool window goes with the window it belongs to, so it is deleted first.
  for (auto& [name, window] : windows_) {
    if (window->parentWidget() != nullptr) {
      delete window;
      window = nullptr;
    }
  }
  for (auto& [name, window] : windows_) delete window;
  levelWriter_->waitForDone();  // every choice is kept before the program ends
}

Level Forms::ChosenLevel() {
  if (!chosenLevel_) chosenLevel_ = ReadKeptLevel();
  return *chosenLevel_;
}

qreal Forms::TextSize() {
  if (!textSize_) {
    const std::optional<std::string> text =
        ReadKeptChoice(kTextSizeFile, "the kept text size", "100");
    textSize_ = text ? TextSizeFromText(*text) : std::nullopt;
    if (text && !textSize_)
      Notice("the kept text size \"" + Shown(*text) + "\" is not one of the sizes; 100 is used");
    if (!textSize_) textSize_ = 1;
  }
  return *textSize_;
}

void Forms::SetTextSize(qreal size) {
  if (size == TextSize()) return;
  textSize_ = size;
  levelWriter_->start([size] { KeepChoice(kTextSizeFile, TextSizeText(size), "the text size"); });
  Q_EMIT TextSizeChanged(size);
}

bool Forms::HighContrast() {
  if (!highContrast_) {
    // Unless the learner chose otherwise, the desktop's own high contrast is followed.
    const std::optional<std::string> text = ReadKeptChoice(
        kContrastFile, "the kept colour choice", DesktopIsHighContrast() ? "high" : "normal");
    if (text && *text != "high" && *text != "normal")
      Notice("the kept colour choice \"" + Shown(*text) + "\" is not high or normal; " +
             (DesktopIsHighContrast() ? "high" : "normal") + " is used");
    highContrast_ =
        text && (*text == "high" || *text == "normal") ? *text == "high" : DesktopIsHighContrast();
    ShowHighContrast(*highContrast_);
  }
  return *highContrast_;
}

void Forms::SetHighContrast(bool on, bool keep) {
  const bool changed = on != HighContrastShown();
  highContrast_ = on;
  ShowHighContrast(on);
  if (changed) Q_EMIT ContrastChanged(on);
  if (keep)
    levelWriter_->start(
        [on] { KeepChoice(kContrastFile, on ? "high" : "normal", "the colour choice"); });
}

QString Forms::LanguageChoice() const {
  return language_ != nullptr ? language_->Choice() : QStringLiteral("en");
}

QString Forms::SpeakingLanguage() const {
  return language_ != nullptr ? language_->Speaking() : QStringLiteral("en");
}

void Forms::SetLanguageChoice(const QString& choice) {
  if (language_ == nullptr) return;
  QString notice;
  language_->Set(choice, &notice);
  if (!notice.isEmpty()) {
    Notice(notice.toStdString());
    Q_EMIT HistoryNotice(notice);
  }
  levelWriter_->start([kept = language_->Choice()] { WriteKeptLanguage(kept); });
}

void Forms::SetChosenLevel(Level level) {
  chosenLevel_ = level;
  levelWriter_->start([level] { WriteKeptLevel(level); });
}

void Forms::Show(const QString& name) {
  if (ended_) return;
  HighContrast();  // the kept colours, before the first window is made
  FormWindow* window = Loaded(name);
  if (window == nullptr) {
    window = factory_(*this, name);
    if (window == nullptr) return;
    windows_[name] = window;
    window->Load();
  } else {
    window->ShownAgain();
  }
  // A window minimised from its title bar stays visible to Qt, so its state decides: without
  // this a calculator, which has no task-bar button, would stay lost as an icon.
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  window->raise();
  window->activateWindow();
  Q_EMIT WindowsChanged();
}

void Forms::Hide(const QString& name) {
  if (FormWindow* window = Loaded(name)) {
    window->hide();
    window->LetSurfaceGo();
    malloc_trim(0);
    Q_EMIT WindowsChanged();
  }
}

void Forms::Unload(const QString& name) {
  auto found = windows_.find(name);
  if (found == windows_.end()) return;
  // The tool windows that belong to this one are unloaded with it.
  std::vector<QString> owned;
  for (const auto& [other, window] : windows_)
    if (window->parentWidget() == found->second) owned.push_back(other);
  for (const QString& other : owned) Unload(other);
  found = windows_.find(name);
  FormWindow* window = found->second;
  windows_.erase(found);
  window->hide();
  // The handler that asked may still be running inside this window.
  window->deleteLater();
  // A tool window held by another (the worked solution, a hint) opens and closes often beside
  // it, and the pictures it leaves are its owner's too: they go when the owner goes.
  if (window->parentWidget() == nullptr) ReleaseMemoryAfter(window);
  if (!endRuleQueued_) {
    endRuleQueued_ = true;
    QMetaObject::invokeMethod(this, &Forms::ApplyEndRule, Qt::QueuedConnection);
  }
  Q_EMIT WindowsChanged();
}

// A window unloaded leaves the pictures the style drew at its sizes in the pixmap cache, and its
// freed memory held by the allocator for the process; both are let go once it is gone. The next
// window to paint draws again the few pictures it needs.
void Forms::ReleaseMemoryAfter(QObject* window) {
  connect(window, &QObject::destroyed, this, [this] {
    if (memoryReleaseQueued_) return;
    memoryReleaseQueued_ = true;
    QTimer::singleShot(0, this, [this] {
      memoryReleaseQueued_ = false;
      QPixmapCache::clear();
      malloc_trim(0);
    });
  });
}

void Forms::ApplyEndRule() {
  endRuleQueued_ = false;
  if (!ended_ && windows_.empty()) EndProgram();
}

void Forms::EndProgram() {
  if (ended_) return;
  ended_ = true;
  for (auto& [name, window] : windows_) {
    window->hide();
    window->deleteLater();
  }
  windows_.clear();
  Q_EMIT WindowsChanged();
  quit_();
}

void Forms::DrawNewProblem(Circuit exercise) {
  if (const std::optional<AssignmentPlace> place = session_.Draw(exercise, ChosenLevel()))
    ReachAssignmentPlace(*place);
}

void Forms::OpenProblem(const ProblemCode& code) { OpenProblemAt(code, std::nullopt); }

void Forms::OpenProblemAt(const ProblemCode& code, std::optional<AssignmentPlace> place,
                          std::string reason) {
  using namespace window_names;
  const char* exercise = code.exercise == Circuit::Series     ? kOhmiraSeries
                         : code.exercise == Circuit::Parallel ? kParallel
                                                              : kCombined;
  for (const char* other : {kOhmiraIntro, kOhmiraSeries, kParallel, kCombined, kOwnCircuit})
    Unload(QString::fromLatin1(other));
  session_.Ask(code, std::move(place), std::move(reason));
  Show(QString::fromLatin1(exercise));
}

OwnRefusal Forms::OpenOwnCircuit(const OwnSetting& setting) {
  return OpenOwnCircuitAt(setting, std::nullopt);
}

OwnRefusal Forms::OpenOwnCircuitAt(const OwnSetting& setting,
                                   std::optional<AssignmentPlace> place) {
  // Made before anything is unloaded: a refused setting leaves the windows as they were.
  OwnProblemResult made = MakeOwnProblem(setting);
  if (!made.problem) return made.refusal;
  using namespace window_names;
  for (const char* other : {kOhmiraIntro, kOhmiraSeries, kParallel, kCombined, kOwnCircuit})
    Unload(QString::fromLatin1(other));
  session_.KeepOwnProblem(std::move(*made.problem), place);
  if (place) ReachAssignmentPlace(*place);
  Show(QString::fromLatin1(kOwnCircuit));
  return {};
}

void Forms::DrawNewOwnProblem() {
  const std::optional<OwnProblem>& current = session_.CurrentOwnProblem();
  if (!current) return;
  OwnSetting setting = current->setting;
  if (!setting.typed) {
    // A seed that makes no problem (no round draw from it) is passed over for the next.
    for (int tries = 0; tries < 16; ++tries) {
      setting.seed = QRandomGenerator::global()->generate();
      OwnProblemResult made = MakeOwnProblem(setting);
      if (made.problem) {
        session_.KeepOwnProblem(std::move(*made.problem));
        return;
      }
    }
  }
  // Typed values, or no new draw: the same circuit again as a new problem.
  OwnProblem same = *current;
  session_.KeepOwnProblem(std::move(same));
}

std::vector<AssignmentProgress>& Forms::KeptAssignments() {
  if (!keptAssignments_) {
    std::string notice;
    const std::optional<std::string> text =
        ReadKeptFile(kAssignmentsFile, 64 * 1024, "the assignments' progress", notice);
    if (!notice.empty()) Notice(notice + "; each assignment starts at its first problem");
    keptAssignments_ = text ? ReadKeptAssignments(*text) : std::vector<AssignmentProgress>();
  }
  return *keptAssignments_;
}

void Forms::OpenAssignment(const Assignment& assignment) {
  const std::string code = AssignmentCodeText(assignment);
  if (code.empty()) return;
  int position = 1;
  for (const AssignmentProgress& kept : KeptAssignments())
    if (kept.code == code) position = kept.position;
  OpenAssignmentProblem(assignment, position);
}

void Forms::OpenAssignmentProblem(const Assignment& assignment, int position) {
  if (!assignment.circuits.empty()) {
    // An assignment of own circuits: each is its problem, opened as an own exercise.
    const int count = static_cast<int>(assignment.circuits.size());
    if (position < 1 || position > count) return;
    (void)OpenOwnCircuitAt(
        assignment.circuits[static_cast<std::size_t>(position) - 1],
        AssignmentPlace{assignment, AssignmentCodeText(assignment), position, count});
    return;
  }
  const std::vector<ProblemCode> problems = AssignmentProblems(assignment);
  if (position < 1 || position > static_cast<int>(problems.size())) return;
  OpenProblemAt(problems[static_cast<std::size_t>(position) - 1],
                AssignmentPlace{assignment, AssignmentCodeText(assignment), position,
                                static_cast<int>(problems.size())});
}

bool Forms::OpenNextAssignmentProblem() {
  const std::optional<AssignmentPlace>& current = session_.CurrentAssignmentPlace();
  if (!current || current->position >= current->count) return false;
  const AssignmentPlace place = *current;
  OpenAssignmentProblem(place.assignment, place.position + 1);
  return true;
}

std::string Forms::LastAssignmentCode() {
  const std::vector<AssignmentProgress>& kept = KeptAssignments();
  return kept.empty() ? std::string() : kept.back().code;
}

// The problem at `place` is drawn: it is where the learner is, and the time it was first opened
// is kept for the hand-in.
void Forms::ReachAssignmentPlace(const AssignmentPlace& place) {
  std::vector<AssignmentProgress>& kept = KeptAssignments();
  AssignmentProgress progress{place.code, place.position,
                              std::vector<std::int64_t>(static_cast<std::size_t>(place.count), 0)};
  for (const AssignmentProgress& each : kept)
    if (each.code == place.code && each.openedMs.size() == progress.openedMs.size())
      progress.openedMs = each.openedMs;
  std::int64_t& opened = progress.openedMs[static_cast<std::size_t>(place.position) - 1];
  if (opened == 0) opened = QDateTime::currentMSecsSinceEpoch();
  KeepAssignmentProgress(kept, std::move(progress));
  levelWriter_->start([text = KeptAssignmentsText(kept)] { WriteKeptAssignments(text); });
}

void Forms::HandIn(const QByteArray& target, const std::string& assignmentCode,
                   std::function<void(bool written, const QString& line)> done) {
  if (!handIn_) {
    done(false, tr("Nothing can be handed in: this copy of Ohmira keeps no progress history."));
    return;
  }
  handIn_(target, assignmentCode, std::move(done));
}

void Forms::KeepCheck(CheckRecord check) {
  const CheckRecord& kept = session_.KeepCheck(std::move(check));
  Q_EMIT AnswersChecked();
  if (history_ != nullptr) {
    history_->Store(kept);
    AskSkills();  // answered after the check is written
  }
}

PracticeSuggestion Forms::SuggestNext() { return session_.SuggestNext(ChosenLevel(), QtWording()); }

void Forms::AskSkills() {
  if (history_ == nullptr) return;
  QPointer<Forms> self(this);
  history_->AskSkills([self](const Recorder::Skills& skills) {
    if (self) self->KeepSkills(skills);
  });
}

void Forms::KeepSkills(const Recorder::Skills& skills) { session_.KeepSkills(skills); }

void Forms::OpenSuggested(const PracticeSuggestion& next) {
  // A new problem from a clock seed, as any draw.
  OpenProblemAt(ProblemCode{next.circuit, next.level, QRandomGenerator::global()->generate()},
                std::nullopt, next.reason);
  using namespace window_names;
  for (const char* exercise : {kOhmiraSeries, kParallel, kCombined})
    if (FormWindow* window = Loaded(QString::fromLatin1(exercise)); window != nullptr)
      Announcer::Of(window).Announce(QString::fromStdString(next.reason));
}

FormWindow* Forms::Loaded(const QString& name) const {
  auto found = windows_.find(name);
  return found == windows_.end() ? nullptr : found->second;
}

bool Forms::IsShown(const QString& name) const {
  FormWindow* window = Loaded(name);
  return window != nullptr && window->isVisible();
}

std::vector<QString> Forms::LoadedNames() const {
  std::vector<QString> names;
  for (const auto& [name, window] : windows_) names.push_back(name);
  return names;
}

}  // namespace ohmira
