#pragma once

#include <string>

namespace ohmira {

// The user's number settings, as UTF-8 texts (a separator may be more than one byte).
struct NumberSettings {
  std::string DecimalSeparator = ".";
  std::string ThousandsSeparator = ",";
};

}  // namespace ohmira
