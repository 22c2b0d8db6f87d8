// SPDX-FileCopyrightText: 2026 The Ohmira developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "history/module_file_check.h"

#include <elf.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace ohmira {

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kMachine = EM_AARCH64;
#else
#error "no ELF machine known for this processor"
#endif

// True when [offset, offset + size) lies within a file of `fileSize` bytes.
bool Within(Elf64_Off offset, Elf64_Xword size, qint64 fileSize) {
  const auto end = static_cast<quint64>(fileSize);
  return offset <= end && size <= end - offset;
}

}  // namespace

QString ModuleFileProblem(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return QStringLiteral("it is not there");
  if (!info.isFile()) return QStringLiteral("it is not a regular file");
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    return QStringLiteral("it cannot be read (%1)").arg(file.errorString());
  const qint64 size = file.size();
  Elf64_Ehdr header{};
  if (file.read(reinterpret_cast<char*>(&header), sizeof header) != sizeof header ||
      std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
    return QStringLiteral("it is not a shared library");
  if (header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ELFDATA2LSB ||
      header.e_machine != kMachine || header.e_type != ET_DYN)
    return QStringLiteral("it is built for another kind of computer");
  if (header.e_phentsize != sizeof(Elf64_Phdr) ||
      !Within(header.e_phoff, Elf64_Xword{header.e_phnum} * sizeof(Elf64_Phdr), size))
    return QStringLiteral("it is cut short or damaged");
  if (header.e_shoff != 0 &&
      !Within(header.e_shoff, Elf64_Xword{header.e_shnum} * header.e_shentsize, size))
    return QStringLiteral("it is cut short or damaged");
  if (!file.seek(static_cast<qint64>(header.e_phoff))) return QStringLiteral("it cannot be read");
  for (Elf64_Half i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    if (file.read(reinterpret_cast<char*>(&segment), sizeof segment) != sizeof segment)
      return QStringLiteral("it cannot be read");
    if (!Within(segment.p_offset, segment.p_filesz, size))
      return QStringLiteral("it is cut short or damaged");
  }
  return {};
}

}  // namespace ohmira
