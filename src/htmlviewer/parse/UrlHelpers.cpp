/*
 * Turns page references into absolute URLs and file names. GetURLBase cuts a URL down to its
 * directory, CombineURL appends or roots a reference against such a base and then removes "/../"
 * and "/./" steps, and HTMLToDos undoes escapes and file-URL prefixes. HTMLServerToDos builds on
 * HTMLToDos to map rooted names below a server root.
 */
#include "htmlviewer/parse/UrlHelpers.h"

#include <algorithm>
#include <vector>

#include "htmlviewer/parse/TextUtil.h"

namespace htmlviewer {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The next search starts after the inserted text, so a replacement is never scanned again.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

std::string GetURLBase(std::string_view url) {
  std::string_view text = Trim(url);
  text = text.substr(0, text.find('?'));
  const size_t scheme = text.find("//");
  // Without a scheme the search starts at 1, so a leading '/' alone does not count as a directory.
  const size_t searchFrom = scheme == std::string_view::npos ? 1 : scheme + 2;
  const size_t slash = searchFrom < text.size() ? text.rfind('/') : std::string_view::npos;
  if (slash != std::string_view::npos && slash >= searchFrom) return std::string(text.substr(0, slash + 1));
  return std::string(text) + "/";
}

std::string CombineURL(std::string_view baseText, std::string_view relativeText) {
  std::string base(Trim(baseText));
  size_t host;
  if (StartsWith(LowerCase(base.substr(0, 8)), "file:///")) host = base.find('/', 8);
  else if (const size_t scheme = base.find("://"); scheme != std::string::npos) host = base.find('/', scheme + 3);
  else host = base.find('/');
  // A base with no path slash gets one, and host points at it.
  if (host == std::string::npos) {
    base += '/';
    host = base.size() - 1;
  } else if (base.back() != '/') {
    base += '/';
  }
  const std::string_view relative = Trim(relativeText);
  std::string result;
  if (relative.empty() || relative.front() != '/') result = base + std::string(relative);
  else if (const size_t scheme = base.find("://"); StartsWith(relative, "//") && scheme != std::string::npos)
    result = base.substr(0, scheme + 1) + std::string(relative);  // the base's scheme with a new host
  else result = base.substr(0, host + 1) + std::string(relative.substr(1));
  for (size_t at = result.find("/../"); at != std::string::npos; at = result.find("/../")) {
    if (at > host) {
      const size_t segment = result.rfind('/', at - 1);
      const size_t from = segment == std::string::npos || segment < host ? host : segment;
      result.erase(from, at + 3 - from);
    } else {
      result.erase(at + 1, 3);
    }
  }
  ReplaceAll(result, "/./", "/");
  return result;
}

bool IsFullURL(std::string_view text) {
  const size_t scheme = text.find("://");
  if (scheme != std::string_view::npos && scheme < text.find('/')) return true;
  return Contains(LowerCase(text), "mailto:");
}

std::string HTMLToDos(std::string_view name) {
  std::string result(name);
  for (;;) {
    const size_t at = result.find('%');
    // Decoding ends at the first '%' found that cannot be decoded, whether it is the first
    // character or lacks two following characters, leaving it and everything after it as written.
    if (at == std::string::npos || at == 0 || at + 2 >= result.size()) break;
    const int high = HexValue(result[at + 1]), low = HexValue(result[at + 2]);
    if (high < 0 || low < 0) break;
    result.replace(at, 3, 1, static_cast<char>(high * 16 + low));
  }
  ReplaceAll(result, "\\", "/");
  if (Contains(result, "/")) {
    const std::string lower = LowerCase(result.substr(0, 8));
    // "file:///C|/x" names a drive ("C:/x"); "file:///home/x" a path from the root ("/home/x").
    const bool drive = lower == "file:///" && result.size() > 9 && (result[9] == '|' || result[9] == ':');
    if (drive) result.erase(0, 8);
    else if (StartsWith(lower, "file://")) result.erase(0, 7);
    ReplaceAll(result, "|", ":");
  }
  return result;
}

std::string HTMLServerToDos(std::string_view name, std::string_view serverRoot) {
  std::string result(Trim(HTMLToDos(name)));
  // Names starting with "//" and names without a leading '/' are returned as HTMLToDos gave them.
  if (!result.empty() && !serverRoot.empty() && result[0] == '/' && (result.size() < 2 || result[1] != '/')) {
    std::string root(serverRoot);
    while (!root.empty() && root.back() == '/') root.pop_back();
    // A rooted name stays below the root, as on a web server: ".." never climbs above it.
    std::vector<std::string_view> parts;
    const std::string_view path(result);
    // Empty and "." parts are dropped, so "/a/../../b/" with root "/srv/" yields "/srv/b/": the
    // second ".." finds nothing to pop.
    for (size_t start = 0; start <= path.size();) {
      const size_t end = std::min(path.find('/', start), path.size());
      const std::string_view part = path.substr(start, end - start);
      if (part == "..") {
        if (!parts.empty()) parts.pop_back();
      } else if (!part.empty() && part != ".") {
        parts.push_back(part);
      }
      start = end + 1;
    }
    for (const std::string_view part : parts) (root += '/') += part;
    // path is not empty here because it starts with '/'.
    if (path.back() == '/') root += '/';
    return root;
  }
  return result;
}

}  // namespace htmlviewer
