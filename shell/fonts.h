// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>

namespace ohmira {

// Asks for the faces in order; Qt takes the first one installed, and the last should always be.
QFont FontWithFallback(const QStringList& families, qreal pointSize, bool bold);

// The classic dialog sans and the faces that stand in for it, in order.
QStringList DialogFamilies();

// The face every window's layout is drawn for: the classic 8-point dialog sans. The platform's
// usual 10 or 11 points would cut off given values, captions and the units under the symbols.
QFont DialogFont(qreal pointSize = 8, bool bold = false);

// How narrow, in per cent of a face's own width, a text is drawn where the layout gives it too
// little room at factor 1: given values and the units under the symbols ("1,000,001 Ohms" in a
// 73-pixel box, "Watts" in a 25-pixel label), and running text in a box laid out for a fixed
// number of lines. Liberation Sans narrows this way (a scalable face) and keeps its height.
inline constexpr int kNarrowStretch = 82;
inline constexpr int kRunningTextStretch = 90;

// `font` drawn at `stretch` per cent of its width.
QFont Narrowed(QFont font, int stretch);

// The face for a unit label's caption, its symbol and unit apart ("RT Ohms", "   I     Amps"),
// in a label whose text has `room`: `face` itself where the caption, wrapping, breaks there,
// symbol above unit, and is nowhere cut off; else `face` narrowed to kNarrowStretch where that
// does; else whichever of the two cuts nothing off, the narrowed one last; else the narrowed face
// made smaller, down to 70 % of its size, where that cuts nothing off.
QFont CaptionFace(const QFont& face, const QString& caption, const QRect& room);

// `face` where `fits` holds for it, else `face` made smaller step by step down to 70 % of its size,
// the first that fits, else `face`: for a translation longer than its control was laid out for.
QFont SmallerToFit(const QFont& face, const std::function<bool(const QFont&)>& fits);

}  // namespace ohmira
