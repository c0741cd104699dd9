/*
 * Turns an Outlook .msg compound file into an OutlookMessage. The root storage's fixed-size
 * property stream supplies the code page and date. PropertyReader then fetches each string or
 * binary property as a stream named after its tag, and every recipient and attachment storage
 * under the root is read the same way. The code page label is found first because every 8-bit
 * string and the binary HTML body is tagged with it. The file's exhausted() state is checked once,
 * after all reads, so a damaged file fails even if every property looked readable.
 */
#include "core/tools/email-reader/outlook.h"

#include <cstring>
#include <utility>

#include "core/lib/metadata/byte_order.h"
#include "core/lib/metadata/byte_text.h"
#include "core/tools/email-reader/cfb.h"
#include "core/tools/email-reader/code_page.h"

namespace brambix::email_reader {
namespace {

// Stream and storage names are compared with sameName, not byte equality, because directory names
// are UTF-16.
constexpr std::string_view kPropertiesStream = "__properties_version1.0";
constexpr std::string_view kRecipientPrefix = "__recip_version1.0_#";
constexpr std::string_view kAttachmentPrefix = "__attach_version1.0_#";
// Header sizes before the first 16-byte record: 32 bytes in the root storage, 8 in a recipient or
// attachment storage.
constexpr std::size_t kMessageHeaderBytes = 32;
constexpr std::size_t kChildHeaderBytes = 8;
constexpr std::size_t kRecordBytes = 16;

// Four uppercase hex digits, low nibble last; e.g. 0x37 gives "0037" and 0x3701 gives "3701". Bits
// above the low 16 are dropped.
std::string hex4(std::uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string out(4, '0');
  for (int i = 3; i >= 0; --i, value >>= 4) out[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
  return out;
}

// A name shorter than the prefix never matches; otherwise only its first prefix.size() units are
// compared, so "__recip_version1.0_#00000001" matches kRecipientPrefix.
bool startsWithName(std::u16string_view name, std::string_view prefix) {
  return name.size() >= prefix.size() && sameName(name.substr(0, prefix.size()), prefix);
}

// The fixed-size properties of one storage: 16-byte records of tag and value
// after a header whose size depends on what the storage is.
class FixedProperties {
 public:
  // Without a properties stream, records_ stays empty and skip_ stays 0, so every get() returns
  // nullopt.
  FixedProperties(CompoundFile& file, std::uint32_t storage, std::size_t headerBytes) {
    if (auto stream = file.find(storage, kPropertiesStream)) {
      records_ = file.read(*stream);
      skip_ = headerBytes;
    }
  }

  // Linear scan for the first record whose tag matches. The value is the little-endian 64-bit
  // number at offsets 8–15, with low word at 8 and high word at 12. A trailing partial record is
  // never read.
  std::optional<std::uint64_t> get(std::uint32_t tag) const {
    for (std::size_t at = skip_; at + kRecordBytes <= records_.size(); at += kRecordBytes) {
      if (u32(at) == tag)
        return static_cast<std::uint64_t>(u32(at + 8)) | static_cast<std::uint64_t>(u32(at + 12)) << 32;
    }
    return std::nullopt;
  }

 private:
  std::uint32_t u32(std::size_t at) const { return metadata::le32(metadata::asBytes(records_), at); }

  std::string records_;
  std::size_t skip_ = 0;
};

class PropertyReader {
 public:
  PropertyReader(CompoundFile& file, std::string codePage) : file_(file), codePage_(std::move(codePage)) {}

  // "001F" (UTF-16LE) first, else "001E" (8-bit in the code page); trailing NULs removed.
  OutlookValue string(std::uint32_t storage, std::uint32_t id) const {
    OutlookValue value;
    // E.g. id 0x0037 looks for "__substg1.0_0037001F", then "__substg1.0_0037001E".
    const std::string prefix = "__substg1.0_" + hex4(id);
    if (auto stream = file_.find(storage, prefix + "001F")) {
      value.present = true;
      value.bytes = file_.read(*stream);
      // An odd byte cannot be part of a UTF-16 unit, so it is dropped before NUL pairs are
      // stripped.
      if (value.bytes.size() % 2 != 0) value.bytes.pop_back();
      while (value.bytes.size() >= 2 && value.bytes[value.bytes.size() - 1] == 0 &&
             value.bytes[value.bytes.size() - 2] == 0)
        value.bytes.resize(value.bytes.size() - 2);
      value.charset = kUtf16Label;
    } else if (auto stream8 = file_.find(storage, prefix + "001E")) {
      value.present = true;
      value.bytes = file_.read(*stream8);
      while (!value.bytes.empty() && value.bytes.back() == 0) value.bytes.pop_back();
      value.charset = codePage_;
    }
    return value;
  }

  // Binary values keep an empty charset; the caller sets one where the bytes are text (the HTML
  // body).
  OutlookValue binary(std::uint32_t storage, std::uint32_t id) const {
    OutlookValue value;
    if (auto stream = file_.find(storage, "__substg1.0_" + hex4(id) + "0102")) {
      value.present = true;
      value.bytes = file_.read(*stream);
    }
    return value;
  }

 private:
  CompoundFile& file_;
  std::string codePage_;
};

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// Whether an HTML head declares charset=utf-8 (spaces and a quote allowed around "=").
bool declaresUtf8(std::string_view html) {
  constexpr std::string_view kCharset = "charset";
  for (std::size_t at = 0; at + kCharset.size() <= html.size(); ++at) {
    std::size_t i = 0;
    while (i < kCharset.size() && lower(html[at + i]) == kCharset[i]) ++i;
    if (i < kCharset.size()) continue;
    std::size_t next = at + kCharset.size();
    auto skip = [&](std::string_view set) {
      while (next < html.size() && set.find(html[next]) != std::string_view::npos) ++next;
    };
    skip(" \t\r\n");
    if (next >= html.size() || html[next] != '=') continue;
    ++next;
    skip(" \t\r\n\"'");
    constexpr std::string_view kUtf8 = "utf-8";
    std::size_t j = 0;
    while (j < kUtf8.size() && next + j < html.size() && lower(html[next + j]) == kUtf8[j]) ++j;
    if (j == kUtf8.size()) return true;
  }
  return false;
}

// Builds a value from ASCII text in the encoding named by `like`: for kUtf16Label each char is
// widened with a zero high byte ("a" becomes 'a' then NUL); for any other label the bytes stay as
// they are.
OutlookValue ascii(std::string_view text, std::string_view like) {
  OutlookValue value;
  value.present = true;
  value.charset = like;
  if (like != kUtf16Label) {
    value.bytes = text;
    return value;
  }
  for (char c : text) {
    value.bytes.push_back(c);
    value.bytes.push_back('\0');
  }
  return value;
}

// E.g. counted(1, " x", " xs") gives "1 x" and counted(3, …) gives "3 xs".
std::string counted(std::size_t count, const char* one, const char* many) {
  return std::to_string(count) + (count == 1 ? one : many);
}

}  // namespace

bool isCompoundFile(std::string_view bytes) {
  return bytes.size() >= 8 && std::memcmp(bytes.data(), "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) == 0;
}

// Zero ticks means no date. Worked example: 116444736000000000 ticks / 10000 = 11644473600000 ms,
// minus the 1601–1970 offset, gives 0, the start of 1970. Sub-millisecond ticks are truncated.
std::optional<std::int64_t> fileTimeToMilliseconds(std::uint64_t ticks) {
  if (ticks == 0) return std::nullopt;
  constexpr std::int64_t kFrom1601To1970 = 11644473600000;
  return static_cast<std::int64_t>(ticks / 10000) - kFrom1601To1970;
}

Result<OutlookMessage> readOutlookMessage(std::string_view bytes) {
  auto opened = CompoundFile::open(bytes);
  if (!opened) return opened.error();
  CompoundFile& file = opened.value();
  constexpr std::uint32_t kRoot = 0;

  OutlookMessage message;
  const FixedProperties fixed(file, kRoot, kMessageHeaderBytes);
  // The first of the two code page tags wins; when neither is present, codePageLabel receives 0.
  const auto codePage = fixed.get(0x3FDE0003) ? fixed.get(0x3FDE0003) : fixed.get(0x3FFD0003);
  message.codePage = codePageLabel(codePage ? static_cast<int>(static_cast<std::uint32_t>(*codePage)) : 0);
  // The first date tag with a nonzero value is used; a zero value falls through to the next tag.
  for (std::uint32_t tag : {0x00390040u, 0x0E060040u}) {
    if (auto ticks = fixed.get(tag); ticks && *ticks != 0) {
      message.date = fileTimeToMilliseconds(*ticks);
      break;
    }
  }

  const PropertyReader properties(file, message.codePage);
  message.subject = properties.string(kRoot, 0x0037);
  message.headers = properties.string(kRoot, 0x007D);
  message.messageId = properties.string(kRoot, 0x1035);
  message.senderName = properties.string(kRoot, 0x0C1A);
  message.senderSmtp = properties.string(kRoot, 0x5D01);
  message.senderAddress = properties.string(kRoot, 0x0C1F);
  message.displayTo = properties.string(kRoot, 0x0E04);
  message.displayCc = properties.string(kRoot, 0x0E03);
  message.displayBcc = properties.string(kRoot, 0x0E02);
  message.text = properties.string(kRoot, 0x1000);
  message.html = properties.binary(kRoot, 0x1013);
  // The binary HTML stream carries no label of its own, so it receives the message code page, or
  // "utf-8" when the first 2048 bytes declare it under windows-1252.
  if (message.html.present) {
    // Outlook often marks UTF-8 HTML with the Western code page; the HTML's own
    // declaration is the better witness then.
    const std::string_view head = std::string_view(message.html.bytes).substr(0, 2048);
    message.html.charset =
        message.codePage == "windows-1252" && declaresUtf8(head) ? std::string("utf-8") : message.codePage;
  } else {
    // With no binary HTML, the string form is tried; it is labelled UTF-16 or code page by
    // PropertyReader.
    message.html = properties.string(kRoot, 0x1013);
  }
  message.rtf = properties.binary(kRoot, 0x1009);

  std::size_t embeddedMessages = 0;
  std::size_t embeddedObjects = 0;
  for (std::uint32_t child : file.children(kRoot)) {
    const DirectoryEntry& entry = file.entries()[child];
    if (entry.type != EntryType::Storage) continue;
    if (startsWithName(entry.name, kRecipientPrefix)) {
      OutlookRecipient recipient;
      recipient.name = properties.string(child, 0x3001);
      recipient.smtpAddress = properties.string(child, 0x39FE);
      recipient.address = properties.string(child, 0x3003);
      // Recipients without that fixed property keep the default type 1.
      if (auto type = FixedProperties(file, child, kChildHeaderBytes).get(0x0C150003))
        recipient.type = static_cast<int>(static_cast<std::uint32_t>(*type));
      message.recipients.push_back(std::move(recipient));
    } else if (startsWithName(entry.name, kAttachmentPrefix)) {
      // A missing method reads as 1; only the low 32 bits are compared.
      const auto method = FixedProperties(file, child, kChildHeaderBytes).get(0x37050003).value_or(1) & 0xFFFFFFFF;
      const auto data = file.find(child, "__substg1.0_37010102");
      bool hasStorage = false;
      for (std::uint32_t inner : file.children(child))
        hasStorage = hasStorage || file.entries()[inner].type == EntryType::Storage;
      // Method 6 is counted as an embedded object before any storage test, so it is never listed
      // even when it has data.
      if (method == 6) {
        ++embeddedObjects;
        continue;
      }
      // Method 5, or a storage without a data stream, counts as an embedded message. A storage
      // with neither a data stream nor an inner storage is skipped silently on the next line.
      if (method == 5 || (!data && hasStorage)) {
        ++embeddedMessages;
        continue;
      }
      if (!data) continue;
      OutlookAttachment attachment;
      attachment.data = file.read(*data);
      attachment.name = properties.string(child, 0x3707);
      if (attachment.name.bytes.empty()) attachment.name = properties.string(child, 0x3704);
      if (attachment.name.bytes.empty()) {
        const OutlookValue extension = properties.string(child, 0x3703);
        // Fallback name "attachment-<n>", where n counts only the attachments already listed. It
        // is encoded like the extension, so that the extension's bytes can be appended as they
        // are. E.g. the second listed attachment with a UTF-16 ".pdf" becomes "attachment-2.pdf"
        // in UTF-16LE.
        attachment.name = ascii("attachment-" + std::to_string(message.attachments.size() + 1),
                                extension.present ? extension.charset : message.codePage);
        attachment.name.bytes += extension.bytes;
      }
      attachment.mimeType = properties.string(child, 0x370E);
      attachment.contentId = properties.string(child, 0x3712);
      message.attachments.push_back(std::move(attachment));
    }
  }
  if (embeddedMessages > 0)
    message.warnings.push_back(
        counted(embeddedMessages, " embedded message was not listed. Open the original in Outlook to read it.",
                " embedded messages were not listed. Open the original in Outlook to read them."));
  if (embeddedObjects > 0)
    message.warnings.push_back(counted(embeddedObjects,
                                       " embedded object was not listed. Open the original in Outlook to see it.",
                                       " embedded objects were not listed. Open the original in Outlook to see them."));
  // A true result discards everything gathered and fails with kDamagedMsgMessage.
  if (file.exhausted()) return makeError(std::string(kDamagedMsgMessage));
  return message;
}

}  // namespace brambix::email_reader
