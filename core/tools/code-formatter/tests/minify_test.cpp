/*
 * Table-driven tests of the minifiers: each Case names a language, an input, and either the
 * expected output or, with fails set, the expected error message. expectCases runs every case for
 * UTF-8 and UTF-16 text against the table. Further tests cover deep template nesting and language
 * names.
 */
#include "core/tools/code-formatter/minify.h"

#include <gtest/gtest.h>

#include <string>

#include "core/lib/text/utf16.h"

namespace brambix::code_formatter {
namespace {

struct Case {
  MinifyLanguage language;
  std::string input;
  std::string output;  // or the message when `fails`
  bool fails = false;
};

constexpr auto Css = MinifyLanguage::Css;
constexpr auto Html = MinifyLanguage::Html;
constexpr auto Xml = MinifyLanguage::Xml;
constexpr auto Sql = MinifyLanguage::Sql;
constexpr auto Js = MinifyLanguage::JavaScript;

// Each case runs over UTF-8 and over UTF-16, which must agree.
void expectCases(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const auto utf8 = minify<char>(c.language, c.input);
    const std::u16string wide = text::utf8ToUtf16(c.input);
    const auto utf16 = minify<char16_t>(c.language, std::u16string_view(wide));
    // The UTF-16 run converts the input from UTF-8 and its output back, so one table checks both
    // widths; a failed ASSERT returns from expectCases and skips the cases after it.
    ASSERT_EQ(utf8.ok(), !c.fails);
    ASSERT_EQ(utf16.ok(), !c.fails);
    if (c.fails) {
      EXPECT_EQ(utf8.error().message, c.output);
      EXPECT_EQ(utf16.error().message, c.output);
    } else {
      EXPECT_EQ(utf8.value(), c.output);
      EXPECT_EQ(text::utf16ToUtf8(utf16.value()), c.output);
    }
  }
}

// The no-break space after the rule survives because only ASCII whitespace counts, the space
// before a declaration colon stays ("margin :0"), and a raw line break inside a string is an
// error.
TEST(CodeFormatterMinify, Css) {
  expectCases({
      {Css, ".a { color: red; }", ".a{color:red}"},
      {Css, "a > b", "a>b"},
      {Css, "a :hover", "a :hover"},
      {Css, "a::after { content: \"/* x */\" }", "a::after{content:\"/* x */\"}"},
      {Css, "/* c */ a /* d */ b , c { margin : 0 auto ; }", "a b,c{margin :0 auto}"},
      {Css, "a{b:calc(1px + 2px)}", "a{b:calc(1px + 2px)}"},
      {Css, "a{content:'it\\'s'}", "a{content:'it\\'s'}"},
      {Css, "a{b:c}\xC2\xA0", "a{b:c}\xC2\xA0"},
      {Css, "a { b: 'x\ny' }", "Unterminated string in the CSS.", true},
      {Css, "a { b: \"x", "Unterminated string in the CSS.", true},
      {Css, "a { } /* open", "Unterminated comment in the CSS.", true},
  });
}

// Space next to the block tag p, a comment or the text's end is dropped while the space between
// two spans stays; pre, script and textarea bodies come out verbatim, and "</SCRIPT>" still ends a
// script body.
TEST(CodeFormatterMinify, Html) {
  expectCases({
      {Html, "<p> Hello   <b>world</b> </p>", "<p> Hello <b>world</b></p>"},
      {Html, "<pre>  a\n   b </pre>", "<pre>  a\n   b </pre>"},
      {Html, "<script>\n if (a < b) { x = '</p>' }\n</SCRIPT>", "<script>\n if (a < b) { x = '</p>' }\n</SCRIPT>"},
      {Html, "<!--[if IE]><p>x</p><![endif]--> <!-- note --><i>a</i>", "<!--[if IE]><p>x</p><![endif]--><i>a</i>"},
      {Html, "<span>a</span> <span>b</span>", "<span>a</span> <span>b</span>"},
      {Html, "<div class = \"a  b\"   id='c' >x</div >", "<div class=\"a  b\" id='c'>x</div>"},
      {Html, "<br   />\n<img src=x / >", "<br /><img src=x />"},
      {Html, "<!DOCTYPE   html>\n<html>", "<!DOCTYPE html><html>"},
      {Html, "a < b\n\n c", "a < b c"},
      {Html, "<b>\xC2\xA0</b>", "<b>\xC2\xA0</b>"},
      {Html, "<textarea> keep </textarea>", "<textarea> keep </textarea>"},
      {Html, "<p>x<!-- open", "Unterminated comment.", true},
      {Html, "<a href=\"x>", "Unterminated tag.", true},
      {Html, "<![CDATA[ x", "Unterminated CDATA section.", true},
  });
}

// Unlike HTML, text keeps its inner spaces, and script gets no raw-text body, so the blank text
// around "<b/>" is dropped.
TEST(CodeFormatterMinify, Xml) {
  expectCases({
      {Xml, "<a>  <b x = \"1\" /> </a>", "<a><b x=\"1\" /></a>"},
      {Xml, "<?xml  version=\"1.0\"?>\n<!-- c -->\n<a> t  u </a>", "<?xml version=\"1.0\"?><a> t  u </a>"},
      {Xml, "<a><![CDATA[ <x>  ]]></a>", "<a><![CDATA[ <x>  ]]></a>"},
      {Xml, "<script> <b/> </script>", "<script><b/></script>"},
      {Xml, "<a><!-- x", "Unterminated comment.", true},
  });
}

// In the "#temp" case only the line break after that line stays, and later line breaks become
// single spaces.
TEST(CodeFormatterMinify, Sql) {
  expectCases({
      {Sql, "SELECT a , b FROM t -- note", "SELECT a,b FROM t"},
      {Sql, "SELECT 'it''s' ,  \"a \"\" b\"", "SELECT 'it''s',\"a \"\" b\""},
      {Sql, "select f( a, b ) ;", "select f(a,b);"},
      {Sql, "select /* c */ 1\n\n\tfrom `t x`", "select 1 from `t x`"},
      {Sql, "select $$ a  b $$, $q$ it's $q$", "select $$ a  b $$,$q$ it's $q$"},
      {Sql, "select $1 , @v , t.c", "select $1,@v,t.c"},
      {Sql, "select 'a\\'b'", "select 'a\\'b'"},
      // A "#" may open a comment to the line's end: the line break after it stays.
      {Sql, "select 1 # note\nfrom t", "select 1 # note\nfrom t"},
      {Sql, "select * from #temp\n  where a = 1\n  and b = 2", "select * from #temp\nwhere a = 1 and b = 2"},
      {Sql, "select '#'\nfrom t -- # no", "select '#' from t"},
      {Sql, "select 'x", "Unterminated quoted value in the SQL.", true},
      {Sql, "select 1 /* x", "Unterminated comment in the SQL.", true},
      {Sql, "select $a$ x", "Unterminated dollar-quoted string in the SQL.", true},
  });
}

// Expected output keeps a line break after return and around "++" on a line's edge, a space
// between "+" and "+c", turns a U+2028 separator into "\n" and drops a no-break space.
TEST(CodeFormatterMinify, JavaScriptLineBreaksAndSpacing) {
  expectCases({
      {Js, "let a = 1\nlet b = a + +c", "let a=1\nlet b=a+ +c"},
      {Js, "return\nx", "return\nx"},
      {Js, "a\n++b", "a\n++b"},
      {Js, "a++\nb", "a++\nb"},
      {Js, "a =\n  b\n  .c()\n  ;", "a=b.c();"},
      {Js, "if (a) {\n  b()\n}\n", "if(a){b()}"},
      {Js, "a - -b; a - --b; a-- > b", "a- -b;a- --b;a-- >b"},
      {Js, "x = 1 .toString(); y = 1.5 in z", "x=1 .toString();y=1.5 in z"},
      {Js, "a < !b", "a< !b"},
      {Js, "a // note\nb /* x */ c /* \n */ d", "a\nb c\nd"},
      {Js,
       "a\xE2\x80\xA8"
       "b",
       "a\nb"},
      {Js, "let caf\xC3\xA9 = 1;\xC2\xA0x", "let caf\xC3\xA9=1;x"},
      {Js, "#!/usr/bin/env node\nfoo()", "#!/usr/bin/env node\nfoo()"},
      {Js, "a = 'x\\\ny'", "a='x\\\ny'"},
      {Js, "a = 'x\ny'", "Unterminated string literal.", true},
      {Js, "a /* x", "Unterminated comment.", true},
  });
}

// A slash after an operand divides while one after return or "=" starts a regular expression;
// template text keeps its spaces while code inside "${ }" is minified.
TEST(CodeFormatterMinify, JavaScriptRegularExpressionsAndTemplates) {
  expectCases({
      {Js, "x = a / 2 / b", "x=a/2/b"},
      {Js, "return /ab+c/.test(s)", "return/ab+c/.test(s)"},
      {Js, "x = /[/]\\//g in y", "x=/[/]\\//g in y"},
      {Js, "a = b\n/c/i.test(d)", "a=b\n/c/i.test(d)"},
      {Js, "f(x) / 2; a[0] / 2; i++ / 2", "f(x)/2;a[0]/2;i++/2"},
      {Js, "a = / b", "Unterminated regular expression.", true},
      {Js, "x = `a  ${ b + `c ${ {d: 1}.d }` } e`", "x=`a  ${b+`c ${{d:1}.d}`} e`"},
      {Js, "`${ x }` / 2", "`${x}`/2"},
      {Js, "x = `${ /re/.source }`", "x=`${/re/.source}`"},
      {Js, "x = `a ${ b", "Unterminated template literal.", true},
      {Js, "x = `a", "Unterminated template literal.", true},
  });
}

// 100000 nested "`${" openings around "x" hold no whitespace, so the result must equal the input,
// and minifying this depth must succeed.
TEST(CodeFormatterMinify, DeeplyNestedTemplatesDoNotExhaustTheStack) {
  std::string open;
  std::string close;
  for (int i = 0; i < 100000; ++i) {
    open += "`${";
    close += "}`";
  }
  const std::string input = open + "x" + close;
  const auto result = minifyJavaScript<char>(input);
  ASSERT_TRUE(result.ok());
  EXPECT_EQ(result.value(), input);
}

// Only the full name "javascript" selects JavaScript; "js" gives no value.
TEST(CodeFormatterMinify, KnowsItsLanguagesByName) {
  EXPECT_EQ(minifyLanguageNamed("javascript"), MinifyLanguage::JavaScript);
  EXPECT_EQ(minifyLanguageNamed("css"), MinifyLanguage::Css);
  EXPECT_FALSE(minifyLanguageNamed("js").has_value());
}

}  // namespace
}  // namespace brambix::code_formatter
