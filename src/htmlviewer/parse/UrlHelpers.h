#pragma once
// SRC and HREF values turned into file names or absolute URLs. File names use "/" as the separator
// (a "\" written in a page is read as "/" too).
#include <string>
#include <string_view>

namespace htmlviewer {

// The URL up to and including its last "/" (after the "//" of the scheme), query removed.
std::string GetURLBase(std::string_view url);
// A relative reference resolved against a base URL, "/../" and "/./" resolved.
std::string CombineURL(std::string_view base, std::string_view relative);
// "scheme://" before the first "/", or a "mailto:" anywhere.
bool IsFullURL(std::string_view text);
// "%xx" escapes decoded, a file URL's scheme removed and "C|" written as "C:".
std::string HTMLToDos(std::string_view name);
// As HTMLToDos; a name rooted at "/" (not "//") is placed below the server root when one is given.
std::string HTMLServerToDos(std::string_view name, std::string_view serverRoot);

}  // namespace htmlviewer
