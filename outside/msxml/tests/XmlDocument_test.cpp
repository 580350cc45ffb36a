/*
 * Checks the XML reader against small documents held in strings and files in a temporary
 * directory: walking the tree, decoding, and refusing bad input. The cases also pin down that
 * lookups which find nothing give null nodes or empty strings.
 */
#include <lqxml/XmlDocument.h>

#include <testsupport/TempDir.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using lqxml::XmlDocument;
using lqxml::XmlNode;

namespace {

bool Load(XmlDocument& doc, const std::string& text) { return doc.LoadMemory(text.data(), text.size()); }

} // namespace

TEST(XmlDocument, WalksElementsAttributesAndTexts)
{
    XmlDocument doc;
    // The white space before PATH, the comment and the loose "text" must not show up as nodes,
    // while the CDATA section must join the plain text: "a" and "&b" give "a&b".
    ASSERT_TRUE(Load(doc, "<?xml version=\"1.0\"?><?xml-stylesheet href=\"a.xsl\"?>"
                          "<REPORT><!-- c --><IMAGE><ITEM TYPE=\"img\"> <PATH>a<![CDATA[&b]]></PATH>"
                          "<CELL/></ITEM>text<ITEM/></IMAGE></REPORT>"));
    XmlNode root = doc.DocumentElement();
    ASSERT_EQ(root.Name(), "REPORT");
    XmlNode item = root.Child("IMAGE").FirstChild();
    EXPECT_EQ(item.Name(), "ITEM");
    EXPECT_EQ(item.Attribute("TYPE"), "img");
    EXPECT_EQ(item.Attribute("MISSING"), "");
    EXPECT_EQ(item.ChildText("PATH"), "a&b");
    EXPECT_EQ(item.ChildText("CELL"), "");
    EXPECT_TRUE(item.Child("NONE").IsNull());
    XmlNode second = item.NextSibling();
    EXPECT_EQ(second.Name(), "ITEM");
    // The second ITEM is empty, so this also shows that its children are not confused with those
    // of the first.
    EXPECT_FALSE(second.HasChildren());
    EXPECT_TRUE(second.NextSibling().IsNull());
    // Names are compared exactly.
    EXPECT_TRUE(root.Child("image").IsNull());
}

TEST(XmlDocument, ReadsEucKrAsUtf8)
{
    // "한글" in EUC-KR.
    const std::string text = "<?xml version=\"1.0\" encoding=\"euc-kr\"?><R><D>\xc7\xd1\xb1\xdb</D></R>";
    XmlDocument doc;
    ASSERT_TRUE(Load(doc, text)) << doc.Error();
    // The four EUC-KR bytes become six in UTF-8, three for each syllable.
    EXPECT_EQ(doc.DocumentElement().ChildText("D"), "\xed\x95\x9c\xea\xb8\x80");
}

TEST(XmlDocument, RefusesBrokenDocuments)
{
    // Covers empty input, an unclosed and a mismatched tag, plain text, a repeated attribute and
    // an undeclared entity.
    for (const char* text : {"", "<R>", "<R></S>", "plain", "<R a='1' a='2'/>", "<R>&undefined;</R>"}) {
        XmlDocument doc;
        EXPECT_FALSE(Load(doc, text)) << text;
        EXPECT_FALSE(doc.Error().empty()) << text;
        // A refused document must leave no partial tree behind.
        EXPECT_TRUE(doc.DocumentElement().IsNull()) << text;
    }
}

TEST(XmlDocument, NeverExpandsEntitiesNorLoadsExternalOnes)
{
    lqtest::TempDir dir;
    const std::string secret = dir.File("secret.txt");
    std::ofstream(secret) << "SECRET";
    // If entities were expanded, b would be 8 times 10 letters and E would hold 160; D would hold
    // the content of the file.
    const std::string text = "<?xml version=\"1.0\"?><!DOCTYPE R [<!ENTITY x SYSTEM \"file://" + secret +
                             "\"><!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">]>"
                             "<R><D>&x;</D><E>&b;&b;</E></R>";
    XmlDocument doc;
    // The load itself must succeed: declared entities are well formed and merely contribute no
    // text.
    ASSERT_TRUE(Load(doc, text)) << doc.Error();
    EXPECT_EQ(doc.DocumentElement().ChildText("D"), "");
    EXPECT_EQ(doc.DocumentElement().ChildText("E"), "");
}

TEST(XmlDocument, LoadFileRefusesWhatIsNoRegularFile)
{
    lqtest::TempDir dir;
    XmlDocument doc;
    EXPECT_FALSE(doc.LoadFile(dir.File("missing.xml")));
    // A directory can exist and be readable, yet it is not a regular file.
    EXPECT_FALSE(doc.LoadFile(dir.Path().string()));
    const std::string path = dir.File("ok.xml");
    std::ofstream(path) << "<REPORT/>";
    // The same object is used after two failures, which shows that a failed load does not spoil
    // the next one.
    ASSERT_TRUE(doc.LoadFile(path));
    EXPECT_EQ(doc.DocumentElement().Name(), "REPORT");
}
