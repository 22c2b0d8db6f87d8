// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/announcer.h"
#include "shell/qt_wording.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

#include "engine/speech_text.h"

namespace ohmira {

namespace {

constexpr int kAfterActivation = 700;  // milliseconds
constexpr char kShelf[] = "ohmiraAnnouncerShelf";

// Qt has no way to set a widget's role, so the announcer and the status bar it sits in are given
// faces of their own.
QAccessibleInterface* AnnouncerFace(const QString& className, QObject* object) {
  if (auto* announcer = qobject_cast<Announcer*>(object))
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  if (className == QLatin1String("QWidget") && object->property(kShelf).toBool())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::StatusBar);
  return nullptr;
}

// Texts said one after another: each closes with a stop, so that one does not run into the next.
QString Joined(const QStringList& texts) {
  QStringList closed;
  for (const QString& text : texts) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) continue;
    closed.push_back(trimmed);
  }
  // A stop between texts, none added after the last.
  for (qsizetype i = 0; i + 1 < closed.size(); ++i) {
    const QChar last = closed[i].back();
    if (last != QLatin1Char('.') && last != QLatin1Char('!') && last != QLatin1Char('?') &&
        last != QLatin1Char(':'))
      closed[i] += QLatin1Char('.');
  }
  return closed.join(QLatin1Char(' '));
}

}  // namespace

Announcer& Announcer::Of(QWidget* window) {
  QWidget* top = window->window();
  for (QObject* child : top->children()) {
    auto* shelf = qobject_cast<QWidget*>(child);
    if (shelf == nullptr || !shelf->property(kShelf).toBool()) continue;
    if (auto* found = shelf->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
      return *found;
  }
  static const bool faceInstalled = [] {
    QAccessible::installFactory(AnnouncerFace);
    return true;
  }();
  (void)faceInstalled;
  auto* shelf = new QWidget(top);
  shelf->setProperty(kShelf, true);
  shelf->setAccessibleName(QStringLiteral("Announcements"));
  shelf->setFocusPolicy(Qt::NoFocus);
  shelf->setAttribute(Qt::WA_TransparentForMouseEvents);
  shelf->setGeometry(0, 0, 1, 1);
  shelf->show();
  return *new Announcer(shelf);
}

Announcer::Announcer(QWidget* shelf) : QWidget(shelf) {
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Never painted: whatever lies beneath its one pixel shows through.
  setGeometry(0, 0, 1, 1);
  hide();
  window()->installEventFilter(this);
}

void Announcer::Announce(const QString& text) {
  // Said in its speech form: units, symbols and E notation in words, of the interface's language.
  const QString spoken = QString::fromStdString(SpeechText(text.toStdString(), QtWording()));
  if (!window()->isActiveWindow()) {
    waiting_.push_back(spoken);
    return;
  }
  if (!waiting_.isEmpty()) {
    // Active again before the waiting texts were said: they go first.
    said_ = waiting_ + QStringList{spoken};
    waiting_.clear();
    Appear();
    return;
  }
  if (inAction_) {
    // The screen reader asks for the name once the action is over, and hears both texts.
    said_.push_back(spoken);
    setAccessibleName(Joined(said_));
    Q_EMIT Extended(accessibleName());
    return;
  }
  said_ = QStringList{spoken};
  Appear();
}

void Announcer::SayWaiting() {
  if (waiting_.isEmpty() || !window()->isActiveWindow()) return;
  said_ = waiting_;
  waiting_.clear();
  Appear();
}

void Announcer::Appear() {
  // Off with the old text and on with the new, so an unchanged text is spoken again.
  hide();
  setAccessibleName(Joined(said_));
  raise();
  parentWidget()->raise();
  show();
  // What the rest of this action announces joins this text.
  inAction_ = true;
  QTimer::singleShot(0, this, [this] { inAction_ = false; });
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::WindowActivate && !waiting_.isEmpty()) {
    // After the activation has been told, and after the burst of events a window that has just
    // come up sends, in which a screen reader may drop it: the texts follow the window's title
    // and its focus.
    QTimer::singleShot(kAfterActivation, this, &Announcer::SayWaiting);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ohmira
