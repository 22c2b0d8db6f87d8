#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ohmira {

// The four help pages are bitmap files supplied beside the program. This finds one and decodes
// it, refusing anything that is not a sound BMP of a sensible size: a damaged page gives the
// learner one line of notice, never a crash or a long stall.

// The page file that a HelpTopic names: 0 introduction, 1 series, 2 parallel, 3 series-parallel.
// Empty for any other topic, which has no page.
QString HelpPageFileName(std::int16_t topic);

// Where pages are looked for, in order: the current directory, the executable's directory, the
// installed data folder (as seen from the executable, then where the build meant to install it).
QStringList HelpPageFolders();

// The path of `fileName` in the first of `folders` that holds it, by its exact name or, failing
// that, by the same name in another letter case. Empty when no folder holds it.
QString FindHelpPage(const QString& fileName, const QStringList& folders);

struct HelpPage {
  QImage picture;  // null when the page could not be had
  QString notice;  // then the one line shown in its place
  QString text;    // the page's words for screen readers; empty when it has none to read
};

// Finds the page in `folders` and decodes it. Its words come from the text file of the same name
// with the extension ".txt" in the folder that holds the page, found by the same rule; a text
// file that is missing, unreadable or larger than a page's words could be gives no words.
HelpPage ReadHelpPage(const QString& fileName, const QStringList& folders = HelpPageFolders());

}  // namespace ohmira
