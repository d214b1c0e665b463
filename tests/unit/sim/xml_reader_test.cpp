// The simulated library's XML reader: well-formed documents are read with
// their text unescaped; anything else is refused with a reason.
#include <gtest/gtest.h>

#include <string>

#include "sim/sim_xml.h"

namespace wiz::test {
namespace {

struct Accepted {
    const char* document;
    const char* path;  // under the root
    const char* text;  // its text, unescaped
};

TEST(SimXml, ReadsWellFormedDocuments) {
    const Accepted cases[] = {
        {"<a><b>x</b></a>", "b", "x"},
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<a>\n<b>x</b></a>\n", "b", "x"},
        {"\xEF\xBB\xBF<a><b>x</b></a>", "b", "x"},
        {"<!-- avant --><a><!-- dedans --><b>x<!-- - -->y</b></a><!-- apres -->", "b", "xy"},
        {"<a><b>&amp;&lt;&gt;&quot;&apos;</b></a>", "b", "&<>\"'"},
        {"<a><b>&#65;&#x42;&#xe9;&#128512;</b></a>", "b", "AB\xC3\xA9\xF0\x9F\x98\x80"},
        {"<a><b><![CDATA[<&>]]></b></a>", "b", "<&>"},
        {"<a><b>l\xC3\xA0\r\nbas\rici</b></a>", "b", "l\xC3\xA0\nbas\nici"},
        {"<w:a xmlns:w=\"urn:x\"><w:b k = 'v'>x</w:b><c/></w:a>", "b", "x"},
        {"<a><?tool do it?><b>x]y>z</b></a>", "b", "x]y>z"},
    };
    for (const Accepted& c : cases) {
        sim::XmlElement root;
        std::string why;
        ASSERT_TRUE(sim::ParseXml(c.document, &root, &why)) << c.document << ": " << why;
        const sim::XmlElement* e = root.Find(c.path);
        ASSERT_NE(e, nullptr) << c.document;
        EXPECT_EQ(e->text, c.text) << c.document;
    }
}

TEST(SimXml, AttributesAreUnescapedAndNormalised) {
    sim::XmlElement root;
    std::string why;
    ASSERT_TRUE(sim::ParseXml("<a x=\"1 &amp; 2\" y='&lt;\t\r\nz'/>", &root, &why)) << why;
    ASSERT_EQ(root.attributes.size(), 2u);
    EXPECT_EQ(root.attributes[0].second, "1 & 2");
    EXPECT_EQ(root.attributes[1].second, "<  z");
}

struct Refused {
    const char* document;
    const char* reason;  // a part of the reason
};

TEST(SimXml, RefusesWhatIsNotWellFormed) {
    const Refused cases[] = {
        {"", "no root element"},
        {"<a>fish & chips</a>", "\"&\" that starts no reference"},
        {"<a>1 < 2</a>", "raw \"<\""},
        {"<a>&nbsp;</a>", "unknown entity &nbsp;"},
        {"<a>&#0;</a>", "character reference"},
        {"<a>&#xD800;</a>", "character reference"},
        {"<a>&#12a;</a>", "bad character reference"},
        {"<a><b></a></b>", "end tag a where b ends"},
        {"<a><b></b>", "without its end tag"},
        {"<a/><b/>", "content after the root element"},
        {"x<a/>", "text outside the root element"},
        {"<a/>x", "text outside the root element"},
        {"<a x='1' x='2'/>", "given twice"},
        {"<a x=1/>", "quoted"},
        {"<a x='<'/>", "\"<\" in an attribute value"},
        {"<a x='1'y='2'/>", "separated by white space"},
        {"<a><!-- a -- b --></a>", "\"--\" inside a comment"},
        {"<a>]]></a>", "\"]]>\""},
        {"<!DOCTYPE a><a/>", "document type"},
        {"<a/><?xml version=\"1.0\"?>", "not at the start"},
        {"<?xml encoding=\"UTF-8\"?><a/>", "without a version"},
        {"<a>\x01</a>", "a character XML does not allow"},
        {"<a>\xC3</a>", "not UTF-8"},
        {"<a>\xC0\xAF</a>", "not UTF-8"},
        {"<a><![CDATA[x</a>", "CDATA section without its end"},
        {"<1a/>", "no root element"},
    };
    for (const Refused& c : cases) {
        sim::XmlElement root;
        std::string why;
        EXPECT_FALSE(sim::ParseXml(c.document, &root, &why)) << c.document;
        EXPECT_NE(why.find(c.reason), std::string::npos) << c.document << ": " << why;
    }
}

TEST(SimXml, TheReasonNamesTheLine) {
    sim::XmlElement root;
    std::string why;
    EXPECT_FALSE(sim::ParseXml("<a>\n<b>\nR&D</b>\n</a>", &root, &why));
    EXPECT_EQ(why.rfind("line 3: ", 0), 0u) << why;
}

}  // namespace
}  // namespace wiz::test
