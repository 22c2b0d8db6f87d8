// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/help_window.h"

#include <QAccessible>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "engine/speech_text.h"
#include "shell/announcer.h"
#include "shell/forms.h"
#include "shell/help_pages.h"
#include "shell/qt_wording.h"
#include "shell/spoken_keys.h"
#include "shell/translated_text.h"
#include "shell/twips.h"
#include "shell/window_names.h"

namespace ohmira {

namespace {

struct PageItem {
  const char* name;
  const char* caption;
  Qt::Key key;  // with Ctrl
  std::int16_t topic;
};

constexpr PageItem kPageItems[] = {
    {"Series", QT_TRANSLATE_NOOP("ohmira::HelpWindow", "&Series Circuit"), Qt::Key_S, 1},
    {"Parr", QT_TRANSLATE_NOOP("ohmira::HelpWindow", "&Parralell"), Qt::Key_P, 2},
    {"Combine", QT_TRANSLATE_NOOP("ohmira::HelpWindow", "S&eries-Parallel"), Qt::Key_E, 3},
};

constexpr char kContext[] = "ohmira::HelpWindow";

}  // namespace

HelpWindow::HelpWindow(Forms& forms, std::vector<HelpPageFolder> folders)
    : FormWindow(forms, QString::fromLatin1(window_names::kMyHelp)), pages_(std::move(folders)) {
  SetTranslatedTitle(this, kContext, QT_TR_NOOP("Help"));

  // The menu title has no action of its own; each item reads its page file again.
  QMenu* menu = menuBar()->addMenu(QString());
  SetTranslated(menu, kContext, QT_TR_NOOP("&Help"));
  menu->setObjectName(QStringLiteral("Help"));
  for (const PageItem& item : kPageItems) {
    QAction* action = menu->addAction(QString());
    SetTranslated(action, kContext, item.caption);
    action->setObjectName(QString::fromLatin1(item.name));
    action->setShortcut(QKeySequence(Qt::CTRL | item.key));
    const QString fileName = HelpPageFileName(item.topic);
    connect(action, &QAction::triggered, this, [this, fileName] { ShowPage(fileName); });
  }
  AddTextSizeItems(menu);

  // The page is drawn at its own size from the top-left corner and cut off at the box's edges,
  // in the colours of a window's contents.
  picture_ = new QLabel(Client());
  picture_->setObjectName(QStringLiteral("Picture1"));
  picture_->setAccessibleName(tr("Help page"));
  Place(picture_, TwipsRect(120, 120, 7335, 4335));
  // Absolute: the page is a picture, drawn from the left also when the program runs right to left.
  picture_->setAlignment(Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop);
  picture_->setTextFormat(Qt::PlainText);
  picture_->setIndent(4);  // for a notice only; a page starts at the very corner
  picture_->setBackgroundRole(QPalette::Base);
  picture_->setForegroundRole(QPalette::Text);
  picture_->setAutoFillBackground(true);
  picture_->setFocusPolicy(Qt::TabFocus);
  picture_->setVisible(false);

  auto* close = new QPushButton(Client());
  SetTranslated(close, kContext, QT_TR_NOOP("Close"));
  close->setObjectName(QStringLiteral("Close"));
  Place(close, TwipsRect(2760, 4560, 1215, 495));
  close->setAutoDefault(true);  // Enter presses the button that has the focus
  connect(close, &QPushButton::clicked, this, [this] { forms_.Unload(Name()); });

  QWidget::setTabOrder(picture_, close);
  close->setAccessibleDescription(tr("Closes the help; so does Escape"));
  close_ = close;
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { forms_.Unload(Name()); });
  SetClientArea(900, 1170, 7620, 5055, false);
  connect(this, &FormWindow::ScaleChanged, this, &HelpWindow::ShowPicture);
}

void HelpWindow::ShowPicture() {
  if (page_.isNull()) return;
  const qreal factor = ScaleFactor();
  picture_->setPixmap(factor == 1 ? page_
                                  : page_.scaled(page_.size() * factor, Qt::IgnoreAspectRatio,
                                                 Qt::SmoothTransformation));
}

void HelpWindow::Load() { ShowTopicPage(); }

// Another window asked for help while this one was open: its topic wins over the page on show.
void HelpWindow::ShownAgain() { ShowTopicPage(); }

void HelpWindow::ShowTopicPage() { ShowPage(HelpPageFileName(forms_.HelpTopic())); }

// The page on show comes again in the new language, said only as a screen reader reads it.
void HelpWindow::Retranslate() {
  picture_->setAccessibleName(tr("Help page"));
  close_->setAccessibleDescription(tr("Closes the help; so does Escape"));
  if (!shownFile_.isEmpty()) ShowPage(shownFile_, false);
}

void HelpWindow::ShowPage(const QString& fileName, bool announce) {
  // A screen reader cannot read the picture: the box keeps its name and describes itself with the
  // page's words, or with the notice that stands in for the page.
  QString description;
  page_ = QPixmap();
  shownFile_ = fileName;
  if (fileName.isEmpty()) {
    picture_->clear();
  } else {
    const QString language = forms_.SpeakingLanguage();
    HelpPage page = pages_.Read(fileName, language);
    // Once for each page while the window lives: the learner reads the English page meanwhile.
    if (!page.fallback.isEmpty() && !toldFallbacks_.contains(language + fileName)) {
      toldFallbacks_.insert(language + fileName);
      std::fprintf(stderr, "ohmira: %s\n", page.fallback.toUtf8().constData());
    }
    if (page.picture.isNull()) {
      picture_->setText(page.notice);
      description = page.notice;
    } else {
      page_ = QPixmap::fromImage(std::move(page.picture));
      ShowPicture();
      // In its speech form, as an announcement would say it: symbols and units in words; then
      // the keys, which the menus would show a sighted learner.
      description = QString::fromStdString(SpeechText(page.text.toStdString(), QtWording()));
      if (!description.isEmpty()) description += QLatin1Char('\n') + ExerciseKeysSaid();
    }
  }
  picture_->setVisible(true);
  Describe(description);
  // A screen reader says the page's words with the picture when the focus lands on it as the
  // window comes up (the first time, the picture is first in the tab chain); any other page that
  // comes up is said, since a changed description alone is not spoken.
  const bool focusSaysIt =
      !isActiveWindow() && (focusWidget() == nullptr || focusWidget() == picture_);
  if (announce && !description.isEmpty() && !focusSaysIt) Announcer::Of(this).Announce(description);
}

// Every page shown is told to assistive tools, also when its description is the one before
// (the same page again, or two pages without words).
void HelpWindow::Describe(const QString& description) {
  if (picture_->accessibleDescription() != description) {
    picture_->setAccessibleDescription(description);  // tells of the change itself
    return;
  }
  QAccessibleEvent changed(picture_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

}  // namespace ohmira
