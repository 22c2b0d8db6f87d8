// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A Progress window plugin as another version of the program would build it: its interface has
// another identity and version. Were it ever run, it would end the process.
#include <QObject>
#include <QtPlugin>
#include <cstdlib>

namespace ohmira::other_version {

// Loading the file at all runs this.
struct EndsTheProcessWhenLoaded {
  EndsTheProcessWhenLoaded() { std::abort(); }
} endsTheProcessWhenLoaded;

class ProgressWindowPlugin {
 public:
  virtual ~ProgressWindowPlugin() = default;
  virtual int InterfaceVersion() const = 0;
};

}  // namespace ohmira::other_version

Q_DECLARE_INTERFACE(ohmira::other_version::ProgressWindowPlugin, "org.ohmira.ProgressWindow/0")

namespace ohmira::other_version {

class Plugin final : public QObject, public ProgressWindowPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.ohmira.ProgressWindow/0" FILE "wrong_version_plugin.json")
  Q_INTERFACES(ohmira::other_version::ProgressWindowPlugin)

 public:
  Plugin() { std::abort(); }
  int InterfaceVersion() const override { return 0; }
};

}  // namespace ohmira::other_version

#include "wrong_version_plugin.moc"
