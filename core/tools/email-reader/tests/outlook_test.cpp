/*
 * Tests the compound file reader and the Outlook message reader on files made by
 * CompoundFileWriter. CompoundFile::open checks the header and directory and returns a handle. Its
 * read, find and children methods take the entry numbers the writer returned. Between build and
 * open, tests edit a BuiltFile's bytes, sector table entries or directory fields. Broken chains
 * and links must then give a refusal or a shorter prefix, never a loop. readOutlookMessage reads
 * the property streams of the root, recipient and attachment storages into an OutlookMessage. Its
 * strings keep their raw bytes together with a charset and a present flag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tools/email-reader/cfb.h"
#include "core/tools/email-reader/outlook.h"
#include "core/tools/email-reader/tests/compound_file_writer.h"

namespace brambix::email_reader {
namespace {

using testing::BuiltFile;
using testing::CompoundFileWriter;
using testing::MsgStorage;
using testing::putU16;
using testing::putU32;
using testing::utf16le;

// Shifting the position by 512 changes the letter index by 22 plus 2 or 3, modulo 26. Shifting by
// 64 changes it by 6 plus 0 or 1. Neither is ever 0, so reading a wrong sector of either size
// shows up as different bytes.
std::string pattern(std::size_t size) {
  std::string out(size, '\0');
  for (std::size_t i = 0; i < size; ++i) out[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return out;
}

// Returns an empty string on success and the error message otherwise, so each case compares a
// single value.
std::string errorOf(std::string_view bytes) {
  auto read = CompoundFile::open(bytes);
  return read ? "" : read.error().message;
}

TEST(MsgCompoundFile, RefusesWhatIsNotACompoundFileOrIsDamaged) {
  CompoundFileWriter writer;
  writer.stream(CompoundFileWriter::kRoot, "a", "x");
  // A small file the reader accepts. Every case below damages a copy of it.
  const std::string good = writer.build().bytes;
  ASSERT_EQ(errorOf(good), "");

  struct Case {
    const char* what;
    std::string bytes;
    std::string_view message;
  };
  std::vector<Case> cases;
  // 511 bytes is one short of the 512-byte header.
  cases.push_back({"shorter than a header", good.substr(0, 511), kNotMsgMessage});
  cases.push_back({"no signature", "x" + good.substr(1), kNotMsgMessage});
  cases.push_back({"text", std::string(600, 'a'), kNotMsgMessage});
  // Offset 30 holds the sector shift. The value 0xFFFF checks that a large value is refused, not
  // just the near misses.
  for (std::uint32_t shift : {0u, 6u, 17u, 0xFFFFu}) {
    std::string bytes = good;
    putU16(bytes, 30, shift);
    cases.push_back({"sector shift out of 7-16", bytes, kDamagedMsgMessage});
  }
  {
    std::string bytes = good;
    // Offset 32 holds the mini sector shift, and 10 exceeds this file's 512-byte sector shift of
    // 9.
    putU16(bytes, 32, 10);
    cases.push_back({"mini shift above the sector shift", bytes, kDamagedMsgMessage});
  }
  {
    BuiltFile built = writer.build();
    // Entry 0 is retyped as a storage (type 1). The reader requires entry 0 to be the root.
    built.setEntryType(0, 1);
    cases.push_back({"first entry not the root", built.bytes, kDamagedMsgMessage});
  }
  {
    std::string bytes = good;
    // Offset 48 is the first directory sector, so the end-of-chain value leaves no directory to
    // read.
    putU32(bytes, 48, 0xFFFFFFFE);  // no directory at all
    cases.push_back({"no directory", bytes, kDamagedMsgMessage});
  }
  for (const Case& c : cases) EXPECT_EQ(errorOf(c.bytes), c.message) << c.what;
}

TEST(MsgCompoundFile, ReadsStreamsThroughTheMiniStreamAndTheFat) {
  // Runs once with the writer's fatInDifat option off and once with it on. Both layouts must give
  // identical reads.
  for (bool fatInDifat : {false, true}) {
    CompoundFileWriter writer;
    writer.fatInDifat = fatInDifat;
    const auto folder = writer.storage(CompoundFileWriter::kRoot, "folder");
    // 100 bytes sits in the mini stream. 4095 is just under the 4096-byte cutoff, so it stays
    // there too, while 5000 uses regular sectors.
    const std::string small = pattern(100);
    const std::string exact = pattern(4095);
    const std::string big = pattern(5000);
    const auto a = writer.stream(folder, "small", small);
    const auto b = writer.stream(folder, "BIG", big);
    const auto c = writer.stream(CompoundFileWriter::kRoot, "exact", exact);
    const auto d = writer.stream(CompoundFileWriter::kRoot, "empty", "");
    auto file = CompoundFile::open(writer.build().bytes);
    ASSERT_TRUE(file) << file.error().message;
    EXPECT_EQ(file.value().read(a), small);
    EXPECT_EQ(file.value().read(b), big);
    EXPECT_EQ(file.value().read(c), exact);
    EXPECT_EQ(file.value().read(d), "");
    EXPECT_EQ(file.value().read(folder), "") << "a storage has no bytes";
    // Names compare without case for ASCII letters, and only within their storage.
    EXPECT_EQ(file.value().find(folder, "big"), b);
    EXPECT_EQ(file.value().find(CompoundFileWriter::kRoot, "small"), std::nullopt);
    // The root holds folder, exact and empty. Streams inside folder are not its children.
    EXPECT_EQ(file.value().children(CompoundFileWriter::kRoot).size(), 3u);
  }
}

TEST(MsgCompoundFile, ChainsStopAtLoopsAndSectorsOutsideTheFile) {
  CompoundFileWriter writer;
  const std::string big = pattern(8 * 512 + 100);  // above the cutoff: read through the FAT
  const std::string small = pattern(200);
  // The cases take the stream's start sector from built.starts and treat start + 1 as its second
  // sector.
  const auto stream = writer.stream(CompoundFileWriter::kRoot, "big", big);
  const auto mini = writer.stream(CompoundFileWriter::kRoot, "small", small);

  struct Case {
    const char* what;
    void (*damage)(BuiltFile&, std::uint32_t start);
    std::size_t bigBytes;  // what the big stream still gives
  };
  // A loop back stops after the sectors already read: two sectors (1024 bytes), or one for a self
  // loop. An out-of-range next sector keeps what came before it. The oversized recorded size
  // yields only the chain itself: 4196 bytes need 9 sectors, 4608 bytes. Offsets 116 and 120 are
  // the entry's start sector and size, and entry 1 is the first stream written.
  const Case cases[] = {
      {"intact", [](BuiltFile&, std::uint32_t) {}, big.size()},
      {"second sector points back to the first", [](BuiltFile& f, std::uint32_t s) { f.setFat(s + 1, s); }, 1024},
      {"first sector points to itself", [](BuiltFile& f, std::uint32_t s) { f.setFat(s, s); }, 512},
      {"next sector beyond the file", [](BuiltFile& f, std::uint32_t s) { f.setFat(s, 100000); }, 512},
      {"end marker early", [](BuiltFile& f, std::uint32_t s) { f.setFat(s + 1, testing::kEnd); }, 1024},
      {"start beyond the file", [](BuiltFile& f, std::uint32_t) { f.setEntry(1, 116, 90000); }, 0},
      {"size far beyond the chain", [](BuiltFile& f, std::uint32_t) { f.setEntry(1, 120, 0x7FFFFFFF); }, 9 * 512},
  };
  for (const Case& c : cases) {
    BuiltFile built = writer.build();
    c.damage(built, built.starts[stream]);
    auto file = CompoundFile::open(built.bytes);
    ASSERT_TRUE(file) << c.what;
    const std::string read = file.value().read(stream);
    EXPECT_EQ(read.size(), c.bigBytes) << c.what;
    // What comes back must always be a prefix of the real data, so no bytes are ever served from
    // the wrong place.
    EXPECT_EQ(read.substr(0, big.size()), big.substr(0, read.size())) << c.what;
    // The small stream is read in every case and must stay whole despite the damage.
    EXPECT_EQ(file.value().read(mini), small) << c.what;
  }
}

TEST(MsgCompoundFile, MiniChainsStopAtLoopsAndOutOfRangeSectors) {
  CompoundFileWriter writer;
  const std::string small = pattern(64 * 3);
  const auto stream = writer.stream(CompoundFileWriter::kRoot, "small", small);
  BuiltFile built = writer.build();
  // The mini FAT is the sector after the directory; its second entry now loops back.
  const std::size_t miniFat = BuiltFile::sectorOffset(built.firstDirectorySector + 1);
  // The stream fills mini sectors 0, 1 and 2. Pointing sector 1 back to 0 makes the chain 0, 1, 0,
  // which stops after 128 bytes.
  putU32(built.bytes, miniFat + 4, 0);
  auto looped = CompoundFile::open(built.bytes);
  ASSERT_TRUE(looped);
  EXPECT_EQ(looped.value().read(stream), small.substr(0, 128));
  // Sector 0 now points past the mini stream, so only the first 64 bytes are read.
  putU32(built.bytes, miniFat, 5000);
  auto outside = CompoundFile::open(built.bytes);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside.value().read(stream), small.substr(0, 64));
}

TEST(MsgCompoundFile, VisitsEachDirectoryEntryOnceWhateverTheSiblingLinks) {
  CompoundFileWriter writer;
  const auto folder = writer.storage(CompoundFileWriter::kRoot, "folder");
  const auto first = writer.stream(folder, "one", "1");
  const auto second = writer.stream(folder, "two", "2");
  writer.stream(CompoundFileWriter::kRoot, "three", "3");
  BuiltFile built = writer.build();
  built.setEntry(second, 68, first);   // left sibling back to the first: a cycle
  built.setEntry(second, 72, second);  // and itself as right sibling
  built.setEntry(first, 76, folder);   // a stream claiming the storage as its child
  built.setEntry(folder, 68, 0);       // the root as a sibling
  auto file = CompoundFile::open(built.bytes);
  ASSERT_TRUE(file);
  // Despite the cycle and the self link, folder lists first and second once each, in that order.
  // The root-as-sibling link does not add the root to folder's list. The root keeps its two
  // children, folder and three.
  EXPECT_EQ(file.value().children(folder), (std::vector<std::uint32_t>{first, second}));
  EXPECT_EQ(file.value().children(CompoundFileWriter::kRoot).size(), 2u);

  // A storage that is its own child lists nothing and does not loop.
  BuiltFile self = writer.build();
  self.setEntry(folder, 76, folder);
  auto again = CompoundFile::open(self.bytes);
  ASSERT_TRUE(again);
  EXPECT_TRUE(again.value().children(folder).empty());
}

// ---- message properties ----

constexpr std::uint32_t kRoot = CompoundFileWriter::kRoot;

// Moves Unix milliseconds back to 1601 and scales them to 100-nanosecond ticks. For example,
// fileTime(0) is 11644473600000 * 10000.
std::uint64_t fileTime(std::int64_t milliseconds) {
  return static_cast<std::uint64_t>(milliseconds + 11644473600000) * 10000;
}

TEST(MsgProperties, ReadsStringsFixedValuesAndBodies) {
  CompoundFileWriter writer;
  MsgStorage root{writer, kRoot};
  // The first argument to fixed is the properties stream's header size: 32 at the root, 8 in
  // recipient and attachment storages. Two code pages are written, and the 0x3FDE0003 value (1251)
  // is the one used.
  root.fixed(32, {{0x3FFD0003, 1250}, {0x3FDE0003, 1251}, {0x00390040, fileTime(1727776800000)}})
      .unicode(0x0037, "Quarterly report")
      .eightBit(0x0037, "ignored: the Unicode form wins")
      .eightBit(0x0C1A, "\xC8\xE2\xE0\xED")
      .unicode(0x5D01, "ivan@example.com")
      .unicode(0x007D, "Message-ID: <a@b>\r\nDate: Tue, 1 Oct 2024 10:00:00 +0000\r\n")
      .unicode(0x1000, "plain body")
      .binary(0x1009, "compressed rtf bytes")
      .binary(0x1013, "<p>html</p>");
  auto read = readOutlookMessage(writer.build().bytes);
  ASSERT_TRUE(read) << read.error().message;
  const OutlookMessage& message = read.value();
  EXPECT_EQ(message.codePage, "windows-1251") << "PR_INTERNET_CPID wins over PR_MESSAGE_CODEPAGE";
  EXPECT_EQ(message.subject.bytes, utf16le("Quarterly report")) << "trailing NUL removed";
  EXPECT_EQ(message.subject.charset, "utf-16le");
  // An 8-bit string keeps its bytes and is labelled with the message code page.
  EXPECT_EQ(message.senderName.bytes, "\xC8\xE2\xE0\xED");
  EXPECT_EQ(message.senderName.charset, "windows-1251");
  EXPECT_EQ(message.senderSmtp.bytes, utf16le("ivan@example.com"));
  // A property that was never written reads as not present, which is distinct from an empty
  // string.
  EXPECT_FALSE(message.senderAddress.present);
  EXPECT_EQ(message.date, 1727776800000);
  EXPECT_EQ(message.text.bytes, utf16le("plain body"));
  // The RTF body is returned exactly as stored, still compressed.
  EXPECT_EQ(message.rtf.bytes, "compressed rtf bytes");
  EXPECT_EQ(message.html.bytes, "<p>html</p>");
  // Binary HTML with no meta charset takes the message code page.
  EXPECT_EQ(message.html.charset, "windows-1251");
  EXPECT_TRUE(message.headers.present);
  EXPECT_TRUE(message.warnings.empty());
}

TEST(MsgProperties, TakesTheDateFromFileTimes) {
  struct Case {
    std::vector<std::pair<std::uint32_t, std::uint64_t>> fixed;
    std::optional<std::int64_t> date;
  };
  // 0x00390040 is used when it is nonzero, and 0x0E060040 otherwise. A lone zero gives no date.
  // Tick 1 is 100 ns after 1601, which truncates to 0 ms, so the date is -11644473600000.
  const Case cases[] = {
      {{}, std::nullopt},
      {{{0x00390040, 0}}, std::nullopt},
      {{{0x00390040, fileTime(0)}}, 0},
      {{{0x00390040, 0}, {0x0E060040, fileTime(1000)}}, 1000},  // zero submit time: the delivery time
      {{{0x0E060040, fileTime(5)}, {0x00390040, fileTime(7)}}, 7},
      {{{0x00390040, 1}}, -11644473600000},  // the first tick of 1601
  };
  for (const Case& c : cases) {
    CompoundFileWriter writer;
    MsgStorage{writer, kRoot}.fixed(32, c.fixed);
    auto read = readOutlookMessage(writer.build().bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().date, c.date);
  }
}

TEST(MsgProperties, ChoosesTheHtmlCharset) {
  struct Case {
    std::optional<std::uint64_t> codePage;
    std::string html;
    const char* charset;
  };
  // With code page 1252 or none, a meta charset or a Content-Type charset in the first 2048 bytes
  // decides, even when spaced and in mixed case. Code page 1251 overrides the meta. 65001 maps to
  // utf-8 and 932 to shift_jis, while the unknown 12345 falls back to windows-1252.
  const Case cases[] = {
      {std::nullopt, "<meta charset=\"UTF-8\"><p>\xC3\xA9</p>", "utf-8"},
      {1252, "<meta http-equiv=Content-Type content='text/html; Charset = utf-8'>", "utf-8"},
      {1252, "<p>caf\xE9</p>", "windows-1252"},
      {1252, std::string(2048, ' ') + "<meta charset=utf-8>", "windows-1252"},  // only the first 2048 bytes count
      {1251, "<meta charset=utf-8>", "windows-1251"},
      {65001, "<p>", "utf-8"},
      {932, "<p>", "shift_jis"},
      {12345, "<p>", "windows-1252"},
  };
  for (const Case& c : cases) {
    CompoundFileWriter writer;
    MsgStorage root{writer, kRoot};
    if (c.codePage) root.fixed(32, {{0x3FFD0003, *c.codePage}});
    root.binary(0x1013, c.html);
    auto read = readOutlookMessage(writer.build().bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().html.charset, c.charset) << c.html;
  }
  // HTML stored as a string is decoded like any other string.
  CompoundFileWriter writer;
  MsgStorage{writer, kRoot}.unicode(0x1013, "<b>x</b>");
  auto read = readOutlookMessage(writer.build().bytes);
  ASSERT_TRUE(read);
  EXPECT_EQ(read.value().html.bytes, utf16le("<b>x</b>"));
  EXPECT_EQ(read.value().html.charset, "utf-16le");
}

TEST(MsgProperties, ReadsRecipientsInOrderWithTheirTypes) {
  CompoundFileWriter writer;
  // Each recipient storage gets an optional type among its fixed properties, and Unicode name and
  // address strings.
  const auto add = [&](const char* storage, std::optional<std::uint64_t> type, const char* name) {
    MsgStorage recipient{writer, writer.storage(kRoot, storage)};
    if (type) recipient.fixed(8, {{0x0C150003, *type}});
    recipient.unicode(0x3001, name).unicode(0x39FE, std::string(name) + "@example.com");
  };
  // Written out of order: the storages' numbers give the order.
  add("__recip_version1.0_#00000002", 3, "bcc");
  add("__recip_version1.0_#00000000", 1, "to");
  add("__recip_version1.0_#00000001", 2, "cc");
  add("__recip_version1.0_#00000003", std::nullopt, "untyped");
  // Storage names match without case. '__recipients' does not fit the pattern and is skipped.
  add("__RECIP_VERSION1.0_#00000004", 0, "zero");
  add("__recipients", 2, "not a recipient storage");
  // This recipient has no name, only an 8-bit address, which with no code page is labelled
  // windows-1252.
  MsgStorage eightBit{writer, writer.storage(kRoot, "__recip_version1.0_#00000005")};
  eightBit.eightBit(0x3003, "/o=Example/cn=legacy");
  auto read = readOutlookMessage(writer.build().bytes);
  ASSERT_TRUE(read);
  const auto& recipients = read.value().recipients;
  ASSERT_EQ(recipients.size(), 6u);
  // A missing type reads as 1, while an explicit 0 stays 0.
  const std::pair<const char*, int> expected[] = {{"to", 1}, {"cc", 2}, {"bcc", 3}, {"untyped", 1}, {"zero", 0}};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(recipients[i].name.bytes, utf16le(expected[i].first));
    EXPECT_EQ(recipients[i].type, expected[i].second);
  }
  EXPECT_FALSE(recipients[5].name.present);
  EXPECT_EQ(recipients[5].address.bytes, "/o=Example/cn=legacy");
  EXPECT_EQ(recipients[5].address.charset, "windows-1252");
}

// Appends the number to seven zeros. This gives the right eight-digit name only for 0 to 9, which
// covers every caller here.
std::uint32_t attachment(CompoundFileWriter& writer, int number) {
  std::string name = "__attach_version1.0_#0000000" + std::to_string(number);
  return writer.storage(kRoot, name);
}

TEST(MsgProperties, ListsAttachmentsAndNamesThem) {
  CompoundFileWriter writer;
  // The long name (0x3707) is chosen over the short name (0x3704).
  MsgStorage{writer, attachment(writer, 0)}
      .fixed(8, {{0x37050003, 1}})
      .binary(0x3701, "long")
      .unicode(0x3707, "Quarterly report.pdf")
      .unicode(0x3704, "QUARTE~1.PDF")
      .unicode(0x370E, "application/pdf")
      .unicode(0x3712, "logo@example");
  // With only an 8-bit short name, that name is used unchanged and labelled windows-1252.
  MsgStorage{writer, attachment(writer, 1)}.binary(0x3701, "short").eightBit(0x3704, "SHORT.TXT");
  // With no name at all, the fallback is 'attachment-' plus the attachment's position among the
  // listed ones, counting from 1.
  MsgStorage{writer, attachment(writer, 2)}.binary(0x3701, "no data stream would skip it; this has one");
  // A Unicode extension is appended to the fallback name, and the whole name becomes UTF-16LE.
  MsgStorage{writer, attachment(writer, 3)}.binary(0x3701, "ext").unicode(0x3703, ".png");
  MsgStorage{writer, attachment(writer, 4)}.unicode(0x3707, "no data.txt");  // skipped, not counted
  // 6000 bytes passes the 4096-byte cutoff, so this data is read from regular sectors.
  MsgStorage{writer, attachment(writer, 5)}.binary(0x3701, std::string(6000, 'x')).eightBit(0x3703, ".bin");
  auto read = readOutlookMessage(writer.build().bytes);
  ASSERT_TRUE(read) << read.error().message;
  const auto& found = read.value().attachments;
  ASSERT_EQ(found.size(), 5u);
  EXPECT_EQ(found[0].name.bytes, utf16le("Quarterly report.pdf"));
  EXPECT_EQ(found[0].data, "long");
  EXPECT_EQ(found[0].mimeType.bytes, utf16le("application/pdf"));
  EXPECT_EQ(found[0].contentId.bytes, utf16le("logo@example"));
  EXPECT_EQ(found[1].name.bytes, "SHORT.TXT");
  EXPECT_EQ(found[1].name.charset, "windows-1252");
  EXPECT_FALSE(found[1].mimeType.present);
  EXPECT_EQ(found[2].name.bytes, "attachment-3");
  EXPECT_EQ(found[3].name.bytes, utf16le("attachment-4.png"));
  EXPECT_EQ(found[3].name.charset, "utf-16le");
  EXPECT_EQ(found[4].name.bytes, "attachment-5.bin");
  EXPECT_EQ(found[4].data.size(), 6000u);
  EXPECT_TRUE(read.value().warnings.empty());
}

TEST(MsgProperties, CountsEmbeddedMessagesAndObjectsInWarnings) {
  struct Case {
    int messages;
    int objects;
    std::vector<std::string> warnings;
  };
  // Method 5 or a sub-storage marks an embedded message, and method 6 an embedded object. Each
  // kind gets one warning, worded in singular or plural, with messages before objects.
  const Case cases[] = {
      {1, 0, {"1 embedded message was not listed. Open the original in Outlook to read it."}},
      {2, 0, {"2 embedded messages were not listed. Open the original in Outlook to read them."}},
      {0, 1, {"1 embedded object was not listed. Open the original in Outlook to see it."}},
      {1,
       2,
       {"1 embedded message was not listed. Open the original in Outlook to read it.",
        "2 embedded objects were not listed. Open the original in Outlook to see them."}},
  };
  for (const Case& c : cases) {
    CompoundFileWriter writer;
    int number = 0;
    for (int i = 0; i < c.messages; ++i) {
      const auto storage = attachment(writer, number++);
      if (i % 2 == 0) {
        MsgStorage{writer, storage}.fixed(8, {{0x37050003, 5}});
      } else {
        // No method, no data, but a sub-storage: an embedded message all the same.
        writer.storage(storage, "__substg1.0_3701000D");
      }
    }
    for (int i = 0; i < c.objects; ++i)
      MsgStorage{writer, attachment(writer, number++)}.fixed(8, {{0x37050003, 6}}).binary(0x3701, "ole");
    MsgStorage{writer, attachment(writer, number++)}.binary(0x3701, "kept");
    auto read = readOutlookMessage(writer.build().bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().warnings, c.warnings);
    ASSERT_EQ(read.value().attachments.size(), 1u);
    // Skipped attachments are not counted, so the one kept is still numbered 1.
    EXPECT_EQ(read.value().attachments[0].name.bytes, "attachment-1");
  }
}

// One attachment holds 8192 bytes and nine hold a tiny stream. Once all nine claim the big
// stream's sectors and size, the reader refuses the whole file rather than returning ten copies.
TEST(MsgProperties, StreamsSharingSectorsCannotMultiplyTheFile) {
  CompoundFileWriter writer;
  const std::string big = pattern(8192);
  MsgStorage{writer, attachment(writer, 0)}.binary(0x3701, big);
  std::vector<std::uint32_t> copies;
  for (int i = 1; i < 10; ++i) {
    const auto storage = attachment(writer, i);
    copies.push_back(writer.stream(storage, "__substg1.0_37010102", "small"));
  }
  BuiltFile built = writer.build();
  auto intact = readOutlookMessage(built.bytes);
  ASSERT_TRUE(intact);
  EXPECT_EQ(intact.value().attachments.size(), 10u);
  // Every copy now claims the first attachment's sectors and size.
  for (std::uint32_t copy : copies) {
    // Entry 2 is the first attachment's data stream, given the order in which the writer added the
    // entries.
    built.setEntry(copy, 116, built.starts[2]);
    built.setEntry(copy, 120, 8192);
  }
  auto shared = readOutlookMessage(built.bytes);
  ASSERT_FALSE(shared);
  EXPECT_EQ(shared.error().message, kDamagedMsgMessage);
}

TEST(MsgProperties, RecognisesTheSignature) {
  EXPECT_TRUE(isCompoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"));
  // All eight signature bytes are required, so seven are not enough.
  EXPECT_FALSE(isCompoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A"));
  EXPECT_FALSE(isCompoundFile("From: a@example.com\r\n"));
}

}  // namespace
}  // namespace brambix::email_reader
