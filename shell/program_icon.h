#pragma once

#include <QIcon>

namespace ohmira {

// The yellow lightning bolt, at 32 by 32 and 16 by 16, decoded from pictures compiled into the
// program (a few hundredths of a millisecond, without Qt's image plugins).
QIcon ProgramIcon();

}  // namespace ohmira
