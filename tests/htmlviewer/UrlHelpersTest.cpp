/*
 * Tests the URL helpers: finding a document's base, combining a base with a relative reference,
 * recognising full URLs, turning file URLs into local names, and mapping server-rooted names under
 * a root directory.
 */
#include "htmlviewer/parse/UrlHelpers.h"

#include <gtest/gtest.h>

using namespace htmlviewer;

TEST(UrlHelpers, BaseAndCombination) {
  // The base ends at the last slash, and the query is dropped with the file name.
  EXPECT_EQ(GetURLBase("http://host/a/b.htm?x=1"), "http://host/a/");
  // A host with no path gets a trailing slash.
  EXPECT_EQ(GetURLBase("http://host"), "http://host/");
  EXPECT_EQ(CombineURL("http://host/a/", "b/../c.gif"), "http://host/a/c.gif");
  EXPECT_EQ(CombineURL("http://host/a/", "/img/x.gif"), "http://host/img/x.gif");
  // A base without a trailing slash is treated as a directory here.
  EXPECT_EQ(CombineURL("http://host/a", "./x.gif"), "http://host/a/x.gif");
  EXPECT_EQ(CombineURL("http://host/a/", "//other/x.gif"), "http://other/x.gif");
  // Dot-dot segments above the root stop at the root.
  EXPECT_EQ(CombineURL("http://host/", "../../x.gif"), "http://host/x.gif");
}

TEST(UrlHelpers, FullUrls) {
  EXPECT_TRUE(IsFullURL("http://host/y"));
  EXPECT_TRUE(IsFullURL("MAILTO:someone"));
  EXPECT_FALSE(IsFullURL("pics/x.gif"));
  // Only a scheme at the very start makes a URL full; the check ignores case.
  EXPECT_FALSE(IsFullURL("pics/http://x"));
}

TEST(UrlHelpers, FileNames) {
  // The "C|" drive form becomes "C:", and %20 decodes to a space.
  EXPECT_EQ(HTMLToDos("file:///C|/My%20Pictures/x.gif"), "C:/My Pictures/x.gif");
  EXPECT_EQ(HTMLToDos("file:///home/me/x.gif"), "/home/me/x.gif");
  EXPECT_EQ(HTMLToDos("a%20b.gif"), "a b.gif");
  EXPECT_EQ(HTMLToDos("%20x"), "%20x");      // a "%" in first place stops the decoding
  EXPECT_EQ(HTMLToDos("a%2"), "a%2");        // too short
  EXPECT_EQ(HTMLToDos("a%zz%20"), "a%zz%20");  // not hexadecimal: stops
  // The root works with or without its trailing slash.
  EXPECT_EQ(HTMLServerToDos("/Images/a.gif", "/opt/app/HTML"), "/opt/app/HTML/Images/a.gif");
  EXPECT_EQ(HTMLServerToDos("/Images/a.gif", "/opt/app/HTML/"), "/opt/app/HTML/Images/a.gif");
  // Names that begin with two slashes and relative names are returned as given.
  EXPECT_EQ(HTMLServerToDos("//server/share/a.gif", "/opt/app/HTML"), "//server/share/a.gif");
  EXPECT_EQ(HTMLServerToDos("pics/a.gif", "/opt/app/HTML"), "pics/a.gif");
  // Backslashes are turned into forward slashes before the root is joined.
  EXPECT_EQ(HTMLServerToDos("\\Images\\a.gif", "/root"), "/root/Images/a.gif");
  // A rooted name never leaves the root.
  EXPECT_EQ(HTMLServerToDos("/Images/../../../outside/secret.png", "/opt/app/HTML"), "/opt/app/HTML/outside/secret.png");
  EXPECT_EQ(HTMLServerToDos("/Images/./x/../a.gif", "/opt/app/HTML"), "/opt/app/HTML/Images/a.gif");
  // Percent-encoded dots are decoded before dot-dot segments are clamped, in either case of hex
  // digits.
  EXPECT_EQ(HTMLServerToDos("/%2E%2E/%2e%2e/etc/passwd", "/opt/app/HTML"), "/opt/app/HTML/etc/passwd");
}
