#include "content_policy.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace toquelin {
namespace {

struct Case {
  const char* name;
  std::string page;
  std::vector<std::string_view> scripts;
  std::vector<std::string_view> styles;
};

TEST(InlineElements, FindsTheTextOfInlineScriptsAndStylesOnly) {
  const std::vector<Case> cases = {
      {"as the build inlines them",
       "<!doctype html><html><head><style>\nbody{margin:0}</style></head>"
       "<body><p>x</p><script>\nmain();</script></body></html>",
       {"\nmain();"},
       {"\nbody{margin:0}"}},
      {"attributes, upper case, several of each",
       "<STYLE media=\"screen\">a{}</STYLE><script type='module'>one()</script>"
       "<style>b{}</style><Script defer>two()</sCrIpT >",
       {"one()", "two()"},
       {"a{}", "b{}"}},
      {"a script that names a file runs no text of its own",
       "<script src=\"page.js\"></script><script data-src=x>own()</script>",
       {"own()"},
       {}},
      {"markup inside raw text is text",
       "<script>let a = "
       "\"<style>x</style>\";</script><style>p::after{content:\"<script>\"}</style>",
       {"let a = \"<style>x</style>\";"},
       {"p::after{content:\"<script>\"}"}},
      {"comments, look-alike tags and quoted >",
       "<!-- <script>old()</script> --><scripts>no</scripts><a title=\"<script>\">"
       "<script title=\"a>b\">yes()</script>",
       {"yes()"},
       {}},
      {"an empty element, and one cut off by the end of the page",
       "<style></style><script>cut(",
       {"cut("},
       {""}},
      {"no inline element", "<p>texte</p>", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(inlineElements(c.page, "script"), c.scripts);
    EXPECT_EQ(inlineElements(c.page, "style"), c.styles);
  }
}

TEST(ContentSecurityPolicy, AllowsTheAppsOwnFilesAndThePagesInlineElementsByTheirHashes) {
  // Hashes worked out apart: printf '%s' 'alert(1)' | openssl dgst -sha256 -binary | base64
  EXPECT_EQ(contentSecurityPolicy("<style>p{color:red}</style><script>alert(1)</script>"),
            "default-src toquelin:; "
            "script-src toquelin: 'sha256-bhHHL3z2vDgxUt0W3dWQOrprscmda2Y5pLsLg4GF+pI='; "
            "style-src toquelin: 'sha256-p0bF+un5yUb9MBO6xRb8kPHlY2BdpHVtLiFkDrZPF64='; "
            "style-src-attr 'unsafe-inline'; base-uri 'none'; form-action 'none'");
}

TEST(ContentSecurityPolicy, GivesAPageWithoutInlineElementsNoHash) {
  EXPECT_EQ(contentSecurityPolicy("<p>texte</p>"),
            "default-src toquelin:; script-src toquelin:; style-src toquelin:; "
            "style-src-attr 'unsafe-inline'; base-uri 'none'; form-action 'none'");
}

}  // namespace
}  // namespace toquelin
