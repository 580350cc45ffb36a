/*
 * Runs the transform on small sheets and reports in temporary directories. The cases fall into
 * three groups: reports that work with the sheet they name, forbidden requests that yield nothing
 * while the page still appears, and inputs that must fail with empty output and a reason. Sheet
 * builds the common style sheet, whose fixed word SHOWN proves that the page was produced.
 */
#include <lqxml/XsltTransform.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

using lqxml::XsltTransform;

namespace {

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The body is placed inside the template for the document root, so it runs once per transform. The
// loop after it prints the V elements of R, through which text from the XML reaches the page.
std::string Sheet(const std::string& body)
{
    return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
           "<xsl:output method=\"html\"/><xsl:template match=\"/\"><html><body><p>SHOWN</p>" +
           body +
           "<xsl:for-each select=\"R/V\"><i><xsl:value-of select=\".\"/></i></xsl:for-each>"
           "</body></html></xsl:template></xsl:stylesheet>";
}

} // namespace

TEST(XsltTransform, TransformsAReportFileByTheSheetItNames)
{
    lqtest::TempDir dir;
    WriteFile(dir.File("r1.xsl"), Sheet(""));
    WriteFile(dir.File("r1.xml"),
              "<?xml version=\"1.0\"?>\r\n<?xml-stylesheet type=\"text/xsl\" href=\"r1.xsl\"?>"
              "\r\n<R><V>1.25</V><V>a&amp;b</V></R>");
    XsltTransform transform;
    std::string html;
    ASSERT_TRUE(transform.TransformFile(dir.File("r1.xml"), html)) << transform.Error();
    // The ampersand is read as one character and escaped again by the HTML output, so the entity
    // is expected in the result.
    EXPECT_NE(html.find("<i>1.25</i><i>a&amp;b</i>"), std::string::npos) << html;

    // A sheet outside the report's folder, or none, is not used.
    const struct
    {
        const char* pi;
    } refused[] = {{""},
                   {"<?xml-stylesheet type=\"text/xsl\" href=\"../r1.xsl\"?>"},
                   {"<?xml-stylesheet type=\"text/xsl\" href=\"http://127.0.0.1:1/r1.xsl\"?>"},
                   {"<?xml-stylesheet type=\"text/css\" href=\"r1.xsl\"?>"}};
    // The reports go one level below r1.xsl, so "../r1.xsl" names a file that does exist and is
    // refused for its place, not because it is missing.
    std::filesystem::create_directory(dir.Path() / "sub");
    for (const auto& c : refused) {
        WriteFile(dir.File("sub/r2.xml"), std::string("<?xml version=\"1.0\"?>") + c.pi + "<R/>");
        EXPECT_FALSE(transform.TransformFile(dir.File("sub/r2.xml"), html)) << c.pi;
        // html still holds the page from the successful run when the first case starts, so this
        // also checks that the output is cleared.
        EXPECT_TRUE(html.empty());
    }
}

TEST(XsltTransform, StyleSheetHrefReadsTheInstructionsPseudoAttributes)
{
    const struct
    {
        const char* xml;
        const char* href;
    } cases[] = {
        {"<?xml-stylesheet type=\"text/xsl\" href=\"a.xsl\"?><R/>", "a.xsl"},
        {"<?xml-stylesheet href='b c.xsl' type='text/xsl'?><R/>", "b c.xsl"},
        {"<?xml-stylesheet href=\"c.xsl\"?><R/>", "c.xsl"},
        {"<?xml-stylesheet type=\"text/css\" href=\"d.css\"?><?xml-stylesheet href=\"e.xsl\"?><R/>", "e.xsl"},
        {"<?xml-stylesheet xhref=\"f.xsl\"?><R/>", ""},
        {"<R><?xml-stylesheet href=\"g.xsl\"?></R>", ""},
        {"<?xml-stylesheet href=\"h.xsl\"?><R>", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(XsltTransform::StyleSheetHref(c.xml), c.href) << c.xml;
}

// What a report's style sheet may not do: each request gets nothing and the rest of the page still comes.
TEST(XsltTransform, ForbiddenRequestsGetNothingAndThePageStillComes)
{
    lqtest::TempDir outside;
    WriteFile(outside.File("secret.xml"), "<S>SECRET</S>");
    lqtest::TempDir dir;
    WriteFile(dir.File("inside.xml"), "<S>INSIDE</S>");
    const std::string secret = outside.File("secret.xml");
    // The target lies inside the resource folder on purpose: being allowed to read there must not
    // allow writing.
    const std::string written = dir.File("written.html");
    const struct
    {
        const char* what;
        std::string body;
        std::string xml;
        // Whether the page should contain the text of inside.xml; true for the last case alone,
        // which shows that reading from the folder does work.
        bool inside;
    } cases[] = {
        {"a network document", "<xsl:value-of select=\"document('http://127.0.0.1:1/x.xml')\"/>", "<R/>",
         false},
        {"a file outside the folder", "<xsl:value-of select=\"document('" + secret + "')\"/>", "<R/>", false},
        {"a file URL outside the folder", "<xsl:value-of select=\"document('file://" + secret + "')\"/>",
         "<R/>", false},
        {"a way out by ..",
         "<xsl:value-of select=\"document('../" +
             std::filesystem::path(secret).parent_path().filename().string() + "/secret.xml')\"/>",
         "<R/>", false},
        {"a file write", "<xsl:document href=\"" + written + "\" method=\"html\"><b>W</b></xsl:document>",
         "<R/>", false},
        {"a file write of the common extensions",
         "<exsl:document xmlns:exsl=\"http://exslt.org/common\" href=\"" + written +
             "\"><b>W</b></exsl:document>",
         "<R/>", false},
        {"an external entity", "", "<!DOCTYPE R [<!ENTITY e SYSTEM \"" + secret + "\">]><R><V>&e;</V></R>",
         false},
        {"an external DTD", "", "<!DOCTYPE R SYSTEM \"" + secret + "\"><R><V>x</V></R>", false},
        {"a document of the folder", "<xsl:value-of select=\"document('inside.xml')\"/>", "<R/>", true},
    };
    for (const auto& c : cases) {
        XsltTransform transform;
        std::string html;
        // Success is required even for the forbidden requests, as one of them must not cost the
        // user the rest of the report.
        ASSERT_TRUE(transform.Transform(c.xml, Sheet(c.body), dir.Path().string(), html))
            << c.what << ": " << transform.Error();
        EXPECT_NE(html.find("SHOWN"), std::string::npos) << c.what;
        EXPECT_EQ(html.find("SECRET"), std::string::npos) << c.what;
        // Compares two truths, so it fails both when the text is missing though expected and when
        // it appears though it should not.
        EXPECT_EQ(html.find("INSIDE") != std::string::npos, c.inside) << c.what;
        EXPECT_FALSE(std::filesystem::exists(written)) << c.what;
    }
}

TEST(XsltTransform, RefusesWhatCannotBeTransformedSafely)
{
    lqtest::TempDir outside;
    WriteFile(outside.File("evil.xsl"), Sheet("<b>EVIL</b>"));
    lqtest::TempDir dir;
    // The template calls itself without a condition, so it runs into the depth limit of 500.
    const std::string recursive =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><xsl:call-template name=\"deeper\"/></xsl:template>"
        "<xsl:template name=\"deeper\"><b><xsl:call-template name=\"deeper\"/></b></xsl:template>"
        "</xsl:stylesheet>";
    // Twice as many calls on every level, never deeper than 40: only the time limit ends it.
    const std::string breadth =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><xsl:call-template name=\"t\"><xsl:with-param name=\"d\" select=\"0\"/>"
        "</xsl:call-template></xsl:template>"
        "<xsl:template name=\"t\"><xsl:param name=\"d\"/><xsl:if test=\"$d &lt; 40\"><b/>"
        "<xsl:call-template name=\"t\"><xsl:with-param name=\"d\" select=\"$d + 1\"/></xsl:call-template>"
        "<xsl:call-template name=\"t\"><xsl:with-param name=\"d\" select=\"$d + 1\"/></xsl:call-template>"
        "</xsl:if></xsl:template></xsl:stylesheet>";
    // The imported file is a valid sheet, so the failure comes from its place outside the folder;
    // the loader returns nothing and the sheet does not compile.
    const std::string import =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:import href=\"" +
        outside.File("evil.xsl") + "\"/></xsl:stylesheet>";
    const struct
    {
        const char* what;
        std::string xml;
        std::string xsl;
    } cases[] = {
        {"endless recursion", "<R/>", recursive},
        {"endless breadth", "<R/>", breadth},
        {"an import from outside the folder", "<R/>", import},
        {"a damaged sheet", "<R/>", "<xsl:stylesheet"},
        {"a sheet that is no style sheet", "<R/>", "<html/>"},
        {"a damaged document", "<R>", Sheet("")},
        {"a document past 64 MiB", std::string(XsltTransform::kMaxBytes + 1, ' '), Sheet("")},
    };
    for (const auto& c : cases) {
        XsltTransform transform;
        // Half a second instead of the default 30 keeps the breadth case short.
        transform.SetTimeLimit(500);
        // Starts with old content to prove that a failed transform clears the output rather than
        // leaving it alone.
        std::string html = "old";
        EXPECT_FALSE(transform.Transform(c.xml, c.xsl, dir.Path().string(), html)) << c.what;
        EXPECT_TRUE(html.empty()) << c.what;
        EXPECT_FALSE(transform.Error().empty()) << c.what;
    }
}
