#pragma once
// The languages the desktop asks for, as gettext reads them: the list in LANGUAGE, then the first
// of LC_ALL, LC_MESSAGES and LANG that is set. A locale of "C" or "POSIX" means untranslated
// English, and then LANGUAGE is not consulted (gettext's rule).
#include <functional>
#include <string>
#include <vector>

namespace common {

// Reads an environment variable; null when it is not set.
using TGetEnv = std::function<const char*(const char*)>;

// Language codes in the order to try, each as Qt names its files ("pt_BR", then "pt"): encoding
// and modifier are dropped ("de_DE.UTF-8@euro" gives "de_DE", "de"); "no" is Norwegian Bokmål,
// "nb". Empty when the desktop asks for no language or for the C locale.
std::vector<std::string> DesktopLanguages(const TGetEnv& getEnv);

}  // namespace common
