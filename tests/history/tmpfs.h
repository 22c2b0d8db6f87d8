// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/mount.h>
#include <unistd.h>
#include <QByteArray>
#include <QDir>
#include <QString>

namespace ohmira::testing {

// A tmpfs mounted over a folder for one test, when the test may mount one (as root); the tests
// that need it skip, saying why, when Mounted() is false.
class Tmpfs {
 public:
  Tmpfs(const QString& folder, const char* options) : folder_(folder.toLocal8Bit()) {
    mounted_ = geteuid() == 0 && QDir().mkpath(folder) &&
               mount("tmpfs", folder_.constData(), "tmpfs", 0, options) == 0;
  }
  ~Tmpfs() {
    if (mounted_) umount2(folder_.constData(), MNT_DETACH);
  }
  Tmpfs(const Tmpfs&) = delete;
  Tmpfs& operator=(const Tmpfs&) = delete;
  bool Mounted() const { return mounted_; }
  // Makes the mounted file system read-only from now on, as a read-only mount of a school's
  // shared folder would be.
  bool RemountReadOnly() {
    return mounted_ &&
           mount("tmpfs", folder_.constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

 private:
  QByteArray folder_;
  bool mounted_ = false;
};

}  // namespace ohmira::testing
