#pragma once

namespace ohmira::window_names {

// The seven windows, each loaded at most once and always addressed by these names.
inline constexpr char kOhmiraIntro[] = "OhmiraIntro";
inline constexpr char kOhmiraSeries[] = "Ohmira_Series";
inline constexpr char kParallel[] = "Parallel";
inline constexpr char kCombined[] = "Combined";
inline constexpr char kCalculator[] = "Calculator";
inline constexpr char kMyHelp[] = "My_Help";
inline constexpr char kThanks[] = "Thanks";

}  // namespace ohmira::window_names
