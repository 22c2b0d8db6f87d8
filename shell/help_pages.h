// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QImage>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace ohmira {

// The four help pages are bitmap files supplied beside the program. This finds one and decodes
// it, refusing anything that is not a sound BMP of a sensible size in a regular file: a damaged
// or hostile page gives the learner one line of notice, never a crash, a hang or a long stall.

// The page file that a HelpTopic names: 0 introduction, 1 series, 2 parallel, 3 series-parallel.
// Empty for any other topic, which has no page.
QString HelpPageFileName(std::int16_t topic);

// A folder that help pages are looked for in. The program's own places are trusted with a
// page's words; the current directory only ever lends a picture.
struct HelpPageFolder {
  QString path;
  bool own = true;
};

// Where pages are looked for, in order: beside the executable, the data folder as seen from the
// executable, the configured data folder, and only then the current directory.
std::vector<HelpPageFolder> HelpPageFolders();

struct HelpPage {
  QImage picture;  // null when the page could not be had
  QString notice;  // then the one line shown in its place
  QString text;    // the page's words for screen readers; empty when it has none to read
  // When a language's page was asked for but could not be had and the English one stands in,
  // the one line that tells so; empty otherwise.
  QString fallback;
};

// Reads pages from its folders, in order. In each folder the page's exact name comes first, then
// the same name in another letter case. Only a regular file (also behind a symlink) is opened,
// and never in a way that could block, so a FIFO, a device or a folder of that name is passed
// over at once; a file that is no sound page is passed over too, and the next one is tried.
//
// The page's words come from the text file of the same name with the extension ".txt", found by
// the same rule but only in the own folder where the picture was found: a regular file of at
// most 64 KiB of valid UTF-8. A picture from the current directory has no words.
//
// Another letter case needs the folder's listing, which is taken once and kept while the folder
// stays as it was, so a folder of many entries costs once, not at every page. A folder changed in
// the last two seconds is listed again, since a change within the file system's clock tick would
// not show in its modification time.
class HelpPageLibrary {
 public:
  explicit HelpPageLibrary(std::vector<HelpPageFolder> folders = HelpPageFolders());

  // `language` ("de", "fr", ...) looks first in each own folder's subfolder of that name, by the
  // same rules; none of them holding a usable page, the English page stands in and `fallback`
  // says so. English ("en", or none) is the page beside the program.
  HelpPage Read(const QString& fileName, const QString& language = QString());
  // How many times a folder has been listed so far.
  int Listings() const { return listings_; }

 private:
  struct Listing {
    std::int64_t modifiedNs = 0;  // the folder's modification time when listed
    bool settled = false;         // changed long enough before the listing to be trusted
    QHash<QString, QStringList> byFoldedName;  // the names of each wanted case-folded name
  };
  // Keeps a listing to the names that may be asked for, however many entries the folder has.
  void Want(const QString& fileName);
  const Listing& ListingOf(const QString& folder);
  // The paths of `fileName` in another letter case in `folder`, from its listing.
  QStringList OtherCases(const QString& folder, const QString& fileName);
  // Calls `use` on the exact name's path, then on the other letter cases, until it says yes.
  template <class Use>
  bool TryEach(const QString& folder, const QString& fileName, Use use);
  QString ReadText(const QString& folder, const QString& pageName);
  // The page from `folders` in order; `sawFile` is set when a file of its name was there.
  std::optional<HelpPage> ReadFrom(const std::vector<HelpPageFolder>& folders,
                                   const QString& fileName, bool& sawFile);

  std::vector<HelpPageFolder> folders_;
  QSet<QString> wanted_;  // case-folded names of pages and their words
  QHash<QString, Listing> listingsByFolder_;
  int listings_ = 0;
};

}  // namespace ohmira
