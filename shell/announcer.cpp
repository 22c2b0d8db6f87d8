// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QTimer>

#include "engine/speech_text.h"

namespace ohmira {

namespace {

constexpr int kAfterActivation = 700;  // milliseconds

// Qt has no way to set a widget's role, so the announcer is given its own accessible face.
QAccessibleInterface* AnnouncerFace(const QString& /*className*/, QObject* object) {
  if (auto* announcer = qobject_cast<Announcer*>(object))
    return new QAccessibleWidget(announcer, QAccessible::Notification);
  return nullptr;
}

}  // namespace

Announcer& Announcer::Of(QWidget* window) {
  QWidget* top = window->window();
  if (auto* found = top->findChild<Announcer*>(QString(), Qt::FindDirectChildrenOnly))
    return *found;
  return *new Announcer(top);
}

Announcer::Announcer(QWidget* window) : QWidget(window) {
  static const bool faceInstalled = [] {
    QAccessible::installFactory(AnnouncerFace);
    return true;
  }();
  (void)faceInstalled;
  setObjectName(QStringLiteral("Announcer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  // Never painted: whatever lies beneath its one pixel shows through.
  setGeometry(0, 0, 1, 1);
  hide();
  window->installEventFilter(this);
}

void Announcer::Announce(const QString& text) {
  // Said in its speech form: units, symbols and E notation in words.
  text_ = QString::fromStdString(SpeechText(text.toStdString()));
  waiting_ = !window()->isActiveWindow();
  if (!waiting_) Appear();
}

void Announcer::Appear() {
  // Off with the old text and on with the new, so an unchanged text is spoken again.
  hide();
  setAccessibleName(text_);
  raise();
  show();
}

bool Announcer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == window() && event->type() == QEvent::WindowActivate && waiting_) {
    waiting_ = false;
    // After the activation has been told, and after the burst of events a window that has just
    // come up sends, in which a screen reader may drop it: the text follows the window's title
    // and its focus.
    QTimer::singleShot(kAfterActivation, this, &Announcer::Appear);
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace ohmira
