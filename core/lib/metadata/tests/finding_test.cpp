/*
 * Checks the metadata findings layer against fixed inputs. It covers detail shaping and the raw
 * rule, how the collector retags AI mentions, size text, the AI name table, XMP property forms and
 * packet findings, and the C2PA store scan. Each case pins exact strings, so changing a label or
 * the wording of a detail fails here.
 */
#include <gtest/gtest.h>

#include "core/lib/metadata/ai_names.h"
#include "core/lib/metadata/c2pa.h"
#include "core/lib/metadata/finding.h"
#include "core/lib/metadata/xmp.h"

namespace brambix::metadata {
namespace {

TEST(MetadataDetail, CollapsesTrimsAndCutsInUtf16Units) {
  EXPECT_EQ(detailText("  a \n\t b  "), "a b");
  // U+3000 counts as whitespace to the collapser, so nothing is left.
  EXPECT_EQ(detailText(" \u3000 "), "(empty)");
  const std::string exact(160, 'x');
  EXPECT_EQ(detailText(exact), exact);
  // 161 units pass the limit: 159 are kept and "…" makes 160.
  EXPECT_EQ(detailText(exact + "y"), std::string(159, 'x') + "\u2026");
  // A pair whose halves would sit at units 158 and 159 is dropped whole.
  const std::string paired = std::string(158, 'x') + "\U0001F600" + "tail";
  EXPECT_EQ(detailText(paired), std::string(158, 'x') + "\u2026");
  // Each "é" is one unit, two bytes: 100 of them are not too long.
  std::string accents;
  for (int i = 0; i < 100; ++i) accents += "\u00E9";
  EXPECT_EQ(detailText(accents), accents);
  // 200 bytes get past the byte shortcut in needsRaw, so the UTF-16 count of 100 decides.
  EXPECT_FALSE(needsRaw(accents));
  EXPECT_TRUE(needsRaw("two\nlines"));
  EXPECT_TRUE(needsRaw(std::string(161, 'x')));
}

TEST(MetadataCollector, MentionOfAnAiToolMakesTheFindingAi) {
  FindingCollector collector;
  // The kind defaults to Text; naming Midjourney turns it into Ai and adds the tool to the label.
  collector.addText("Comment", "made in Midjourney v6", "JPEG comment");
  collector.addText("Title", "holiday", "XMP", FindingKind::Text, false);
  collector.addText("Creator tool", "trainedAlgorithmicMedia", "XMP", FindingKind::Ai);
  ASSERT_EQ(collector.size(), 3u);
  EXPECT_EQ(collector.findings()[0].kind, FindingKind::Ai);
  EXPECT_EQ(collector.findings()[0].label, "Comment (mentions Midjourney)");
  EXPECT_EQ(collector.findings()[1].kind, FindingKind::Text);
  EXPECT_FALSE(collector.findings()[1].removable);
  // Short one-line text gets no raw copy.
  EXPECT_FALSE(collector.findings()[1].raw);
  EXPECT_EQ(collector.findings()[2].label, "Creator tool");  // already ai: no second name
}

TEST(MetadataSize, EngineSizeText) {
  EXPECT_EQ(engineSizeText(1023), "1023 B");
  EXPECT_EQ(engineSizeText(1024), "1.0 KB");
  EXPECT_EQ(engineSizeText(1536), "1.5 KB");
  // 5 << 20 is 5242880 bytes, exactly 5120 KB; there is no MB step.
  EXPECT_EQ(engineSizeText(5u << 20), "5120.0 KB");
}

TEST(MetadataAiNames, TableOrderBoundariesAndCase) {
  struct Case {
    const char* text;
    const char* name;  // null: no match
  };
  // Each case gives the text and the expected name, or null for no match.
  const Case cases[] = {
      {"x compositeWithTrainedAlgorithmicMedia", "Edited with generative AI (IPTC)"},
      {"TRAINEDALGORITHMICMEDIA", "Created by generative AI (IPTC)"},
      {"by DALL\u00B7E 3", "DALL\u00B7E"},
      {"dall-e", "DALL\u00B7E"},
      {"DALL E", "DALL\u00B7E"},
      {"DALL\u00A0E", "DALL\u00B7E"},  // no-break space is JavaScript whitespace
      {"DALLxE", nullptr},
      {"openai", "OpenAI"},
      {"OpenAIs", nullptr},
      {"gpt-image-1", "OpenAI"},
      {"Firefly_2", nullptr},  // "_" is a word character
      {"Adobe Firefly", "Adobe Firefly"},
      {"powered by stability.ai", "Stable Diffusion"},
      {"Steps: 20, Sampler: Euler a", "Stable Diffusion"},
      {"Sampler:Euler", nullptr},
      {"flux", nullptr},  // case-sensitive
      {"FLUX.1 dev", "FLUX"},
      {"Sora", "OpenAI Sora"},
      {"sora", nullptr},
      {"Gen-3 Alpha", "Runway"},
      {"A1111", "Automatic1111"},
      {"ai generated", "AI label"},
      {"Gemini and Midjourney", "Midjourney"},  // table order, not text order
      {"\u00C9Grok", "AI image service"},       // a non-ASCII letter is not a word character
      {"a sunny day", nullptr},
  };
  for (const Case& c : cases) {
    const auto name = aiName(c.text);
    if (c.name) {
      // ASSERT stops the test when the name is missing, so the next line dereferences only a
      // value.
      ASSERT_TRUE(name) << c.text;
      EXPECT_EQ(*name, c.name) << c.text;
    } else {
      // gtest builds the streamed message only when the check fails, so *name is read only when a
      // name came back.
      EXPECT_FALSE(name) << c.text << " gave " << *name;
    }
  }
}

TEST(MetadataXmp, PropertyForms) {
  const std::string packet =
      "<rdf:Description xmlns:dc='x' tiff:Make=\"Canon &amp; Co\"\n photoshop:City = 'Paris'>"
      "<xmpRights:WebStatement rdf:resource=\"https://example.com/r\"/>"
      "<dc:creator><rdf:Seq><rdf:li>Ann</rdf:li><rdf:li> <b>Bo</b> &#x42;</rdf:li></rdf:Seq></dc:creator>"
      "<dc:title>  Plain &#233;t&#233;  </dc:title><dc:rights> </dc:rights></rdf:Description>";
  // An attribute value, with &amp; decoded.
  EXPECT_EQ(xmpProperty(packet, "tiff:Make"), "Canon & Co");
  // Spaces around "=" and single quotes are both accepted.
  EXPECT_EQ(xmpProperty(packet, "photoshop:City"), "Paris");
  EXPECT_EQ(xmpProperty(packet, "xmpRights:WebStatement"), "https://example.com/r");
  // The rdf:li items are joined by "; ". In the second item, tags are stripped and &#x42; decodes
  // to "B".
  EXPECT_EQ(xmpProperty(packet, "dc:creator"), "Ann; Bo B");
  EXPECT_EQ(xmpProperty(packet, "dc:title"), "Plain \u00E9t\u00E9");
  // Content that trims to nothing gives no value, as does an absent element or one without a
  // closing tag.
  EXPECT_FALSE(xmpProperty(packet, "dc:rights"));
  EXPECT_FALSE(xmpProperty(packet, "dc:description"));
  EXPECT_FALSE(xmpProperty("<dc:title>cut off", "dc:title"));
}

TEST(MetadataXmp, DigitalSourceTypeGpsCredentialsAndPacket) {
  FindingCollector collector;
  parseXmpPacket(
      " <x:xmpmeta Iptc4xmpExt:DigitalSourceType=\"http://cv.iptc.org/newscodes/digitalsourcetype/"
      "trainedAlgorithmicMedia\" exif:GPSLatitude=\"48,51.5N\" exif:GPSLongitude=\"2,17.4E\""
      " c2pa:manifest=\"x\"/> ",
      collector, "XMP");
  const auto& f = collector.findings();
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].kind, FindingKind::Ai);
  // The last path segment of the URL is the code looked up in the source type table.
  EXPECT_EQ(f[0].detail, "Created by generative AI (trainedAlgorithmicMedia)");
  EXPECT_EQ(f[1].label, "GPS position");
  EXPECT_EQ(f[1].detail, "48,51.5N, 2,17.4E");
  EXPECT_EQ(f[2].label, "Content Credentials reference");
  EXPECT_EQ(f[3].label, "XMP packet");
  // 191 is the size of the packet as given, outer spaces included; raw is the trimmed packet.
  EXPECT_EQ(f[3].detail, "XML metadata, 191 B");
  EXPECT_EQ(f[3].raw->front(), '<');  // trimmed

  FindingCollector unknown;
  parseXmpPacket("<a Iptc4xmpExt:DigitalSourceType=\"digitalCapture\" xmp:CreatorTool=\"Leonardo.Ai\"/>", unknown,
                 "XMP");
  // digitalCapture is a known code that is not AI, so this finding is Provenance.
  EXPECT_EQ(unknown.findings()[0].kind, FindingKind::Provenance);
  // Creator tool is added with kind Other, and the collector retags it because the text names an
  // AI tool.
  EXPECT_EQ(unknown.findings()[1].label, "Creator tool (mentions AI image service)");
  // An ai finding already: no separate "AI tool mentioned".
  EXPECT_EQ(unknown.findings()[2].label, "XMP packet");

  FindingCollector mention;
  parseXmpPacket("<a><b>made with ComfyUI</b></a>", mention, "QuickTime XMP");
  // No property matched, so the packet-wide scan adds its own finding, with the tool's name as
  // detail.
  EXPECT_EQ(mention.findings()[0].label, "AI tool mentioned");
  EXPECT_EQ(mention.findings()[0].detail, "ComfyUI");
}

TEST(MetadataC2pa, GeneratorNameAndAiNote) {
  // A one-entry CBOR map follows the key; its "name" text has header 0x6d, 13 bytes, "Adobe
  // Firefly". The "c2pa" inside "jumbc2pa" marks the store as C2PA.
  const std::string info = std::string("jumbc2pa..claim_generator_info\xa1\x64name\x6d") + "Adobe Firefly" + "\x01";
  FindingCollector collector;
  parseC2paStore(asBytes(info), collector, "APP11");
  ASSERT_EQ(collector.size(), 2u);
  EXPECT_EQ(collector.findings()[0].detail,
            "C2PA manifest present, made by Adobe Firefly, " + engineSizeText(info.size()));
  // The generator name also names an AI tool, which gives the second finding.
  EXPECT_EQ(collector.findings()[1].label, "AI noted in Content Credentials");

  // The byte right after the key is a letter, so no separator gap can start there.
  EXPECT_EQ(c2paGenerator("claim_generator\x63\x00\"Phone Camera/1.0\x01"), std::nullopt);
  EXPECT_EQ(c2paGenerator("claim_generator: Phone Camera/1.0\x01"), "Phone Camera/1.0");
  // The _info key with no CBOR name after it gives nothing, and the bare-key scan skips _info.
  EXPECT_EQ(c2paGenerator("claim_generator_info only"), std::nullopt);

  FindingCollector plain;
  parseC2paStore(asBytes("jumb box"), plain, "APP11");
  EXPECT_EQ(plain.findings()[0].label, "JUMBF metadata box");
  // No "c2pa" in the bytes gives the generic label and no generator; "jumb box" is 8 bytes.
  EXPECT_EQ(plain.findings()[0].detail, "JPEG universal metadata box, 8 B");
}

}  // namespace
}  // namespace brambix::metadata
