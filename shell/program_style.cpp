// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/program_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyleFactory>
#include <optional>

namespace ohmira {

namespace {

// A standard picture of the style that draws when it is first asked for: read then, from
// whichever style the program draws with at that time.
class PictureWhenDrawn final : public QIconEngine {
 public:
  explicit PictureWhenDrawn(QStyle::StandardPixmap picture) : picture_(picture) {}
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Read().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Read().pixmap(size, mode, state);
  }
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return Read().pixmap(size, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Read().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Read().availableSizes(mode, state);
  }
  bool isNull() override { return Read().isNull(); }
  QString key() const override { return QStringLiteral("PictureWhenDrawn"); }
  QIconEngine* clone() const override { return new PictureWhenDrawn(*this); }

 private:
  const QIcon& Read() {
    if (!read_) {
      QStyle* style = QApplication::style();
      if (auto* program = qobject_cast<ProgramStyle*>(style)) style = program->baseStyle();
      read_ = style->standardIcon(picture_);
    }
    return *read_;
  }

  QStyle::StandardPixmap picture_;
  std::optional<QIcon> read_;
};

}  // namespace

ProgramStyle::ProgramStyle(QStyle* desktop) : QProxyStyle(desktop) {}

QIcon ProgramStyle::standardIcon(StandardPixmap picture, const QStyleOption* option,
                                 const QWidget* widget) const {
  // The menu bar asks with neither an option nor a widget; the picture is the same read later.
  if ((picture == SP_ToolBarHorizontalExtensionButton ||
       picture == SP_ToolBarVerticalExtensionButton) &&
      option == nullptr)
    return QIcon(new PictureWhenDrawn(picture));
  return QProxyStyle::standardIcon(picture, option, widget);
}

void UseProgramStyle() {
  if (qobject_cast<ProgramStyle*>(QApplication::style()) != nullptr) return;
  if (QStyle* desktop = QStyleFactory::create(DrawingStyleName()))
    QApplication::setStyle(new ProgramStyle(desktop));
}

QString DrawingStyleName() {
  QStyle* style = QApplication::style();
  if (auto* program = qobject_cast<ProgramStyle*>(style)) style = program->baseStyle();
  return style->name();
}

}  // namespace ohmira
