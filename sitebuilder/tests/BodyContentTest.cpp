/*
 * Table-driven tests of two HTML scans. bodyInnerHtml must return the text between the body tags
 * exactly as written; html::containsScripts must report what a browser would run. Each case is a
 * document and its expected result. The body cases pin down quoting, comments, script text,
 * lookalike tags and missing tags the way a browser parses them, and the name lambda turns each
 * case's name into its gtest name.
 */
#include <gtest/gtest.h>

#include "sitebuilder/core/BodyContent.h"
#include "sitebuilder/core/HtmlScan.h"

using namespace sitebuilder;

namespace {

struct BodyCase {
    // Becomes the test's name, so it must be unique and made of letters and digits only.
    const char *name;
    const char *document;
    const char *inner;
};

class BodyInnerHtml : public ::testing::TestWithParam<BodyCase> { };

TEST_P(BodyInnerHtml, TakesTheTextBetweenTheBodyTags)
{
    EXPECT_EQ(bodyInnerHtml(QString::fromUtf8(GetParam().document)), QString::fromUtf8(GetParam().inner));
}

// Without a body element the whole document comes back, with a lone "\n" or "\r" turned into
// "\r\n". A missing end tag takes the rest, and an unclosed start tag gives "".
INSTANTIATE_TEST_SUITE_P(Documents, BodyInnerHtml,
    ::testing::Values(BodyCase {"Plain", "<html><head><title>t</title></head><body><p>内容</p></body></html>",
                          "<p>内容</p>"},
        BodyCase {"AttributesAndCase", "<HTML><BODY class=\"a>b\" onload='x'>\r\n<P>x</P>\r\n</BODY></HTML>",
            "\r\n<P>x</P>\r\n"},
        BodyCase {
            "NothingRewritten", "<body><p  class=x>a&nbsp;<b>b</p></body>", "<p  class=x>a&nbsp;<b>b</p>"},
        BodyCase {"NoBodyElement", "<p>one</p>\n<p>two</p>", "<p>one</p>\r\n<p>two</p>"},
        BodyCase {"NoEndTag", "<html><body>\rrest", "\r\nrest"},
        BodyCase {"EmptyBody", "<html><body></body></html>", ""},
        BodyCase {"SimilarTagsAreNotTheBody", "<bodyx>a</bodyx><tbody>b</tbody>",
            "<bodyx>a</bodyx><tbody>b</tbody>"},
        BodyCase {"CommentedBodyIgnored", "<!-- <body>no</body> --><body>yes</body>", "yes"},
        BodyCase {"SelfNamedBodyText", "<body><p>&lt;/body&gt;</p></body>", "<p>&lt;/body&gt;</p>"},
        // Found where a browser finds it.
        BodyCase {"QuoteInAnUnquotedValue", "<body class=it's><p>Hello</p>", "<p>Hello</p>"},
        BodyCase {"QuotesInsideAnAttributeName", "<body a\"b c='>'>x</body>", "x"},
        BodyCase {"BodyInAnotherTagsValue", "<meta content=\"<body>no\"><body>yes</body>", "yes"},
        BodyCase {"BodyInScriptText", "<script>s='<body>no'</script><body>yes</body>", "yes"},
        BodyCase {"EmptyComment", "<!--><body>yes</body>", "yes"},
        BodyCase {"UnclosedStartTag", "<body class=\"x>", ""}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

struct ScriptCase {
    const char *document;
    // Whether the document holds script a browser would run.
    bool scripts;
};

class PageScripts : public ::testing::TestWithParam<ScriptCase> { };

// What the editor warns about: what a browser would run.
TEST_P(PageScripts, AreFoundWhereABrowserRunsThem)
{
    EXPECT_EQ(html::containsScripts(QString::fromUtf8(GetParam().document)), GetParam().scripts)
        << GetParam().document;
}

// The positive cases cover a script element, an event attribute in any case, and a javascript: URL
// with a leading blank or a character reference for its colon. The negative cases cover text,
// comments, textarea content and "javascript" inside a plain path.
INSTANTIATE_TEST_SUITE_P(Documents, PageScripts,
    ::testing::Values(ScriptCase {"<body><script>document.write(1)</script></body>", true},
        ScriptCase {"<BODY ONLOAD=\"go()\">x</BODY>", true},
        ScriptCase {"<a href=\" JavaScript:go()\">x</a>", true},
        ScriptCase {"<a href=\"javascript&#58;go()\">x</a>", true},
        ScriptCase {"<body><p>about scripts and onload=</p><!-- <script> --></body>", false},
        ScriptCase {"<textarea><script>x</script></textarea>", false},
        ScriptCase {"<a href=\"/javascript/notes.htm\" title=\"online\">x</a>", false}));

} // namespace
