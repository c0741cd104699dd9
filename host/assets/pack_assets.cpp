// Build step: packs the interface's build output into one Brotli asset table.
//
//   brambix-pack-assets <ui folder> <output blob> <cache folder>
//
// Brotli at quality 11 takes many seconds for a large interface, so each
// file's compressed form is kept in the cache folder under the hash of its
// bytes and reused while the file is unchanged. The output is rewritten only
// when its content changes, so an unchanged interface does not relink the host.
#include <brotli/encode.h>
#include <glib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "host/app/asset_blob.h"
#include "host/app/content_type.h"

namespace fs = std::filesystem;
using brambix::host::BlobEntry;

namespace {

constexpr int kQuality = 11;
constexpr int kWindowBits = 22;

bool readFile(const fs::path& path, std::string& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Written beside the target and renamed over it, so no reader sees half a file.
bool writeFileAtomically(const fs::path& path, const std::string& bytes) {
  const fs::path temporary = path.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  return !error;
}

bool compress(const std::string& bytes, bool text, std::string& out) {
  out.resize(BrotliEncoderMaxCompressedSize(bytes.size()) + 16);
  size_t size = out.size();
  const bool ok = BrotliEncoderCompress(kQuality, kWindowBits, text ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC,
                                        bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data()), &size,
                                        reinterpret_cast<uint8_t*>(out.data()));
  out.resize(ok ? size : 0);
  return ok;
}

std::string cacheKey(const std::string& bytes) {
  char* digest =
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
  std::string key = "q";  // appended to, not "q" + ...: gcc 12 warns wrongly (-Wrestrict) on literal + string&&
  key += std::to_string(kQuality) + "w" + std::to_string(kWindowBits) + "-" + digest;
  g_free(digest);
  return key + ".br";
}

struct Job {
  fs::path file;
  BlobEntry entry;
  std::string cacheName;
  bool fromCache = false;
  std::string error;
};

void pack(Job& job, const fs::path& cacheDir) {
  std::string bytes;
  if (!readFile(job.file, bytes)) {
    job.error = "cannot read " + job.file.string();
    return;
  }
  job.entry.originalSize = bytes.size();
  job.cacheName = cacheKey(bytes);
  const fs::path cached = cacheDir / job.cacheName;
  if (fs::exists(cached) && readFile(cached, job.entry.compressed)) {
    job.fromCache = true;
    return;
  }
  const std::string_view type = brambix::host::contentTypeFor(job.entry.path);
  const bool text = type.starts_with("text/") || type == "application/json" || type == "image/svg+xml";
  if (!compress(bytes, text, job.entry.compressed)) {
    job.error = "cannot compress " + job.file.string();
    return;
  }
  writeFileAtomically(cached, job.entry.compressed);  // a failed cache write costs only time
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: brambix-pack-assets <ui folder> <output blob> <cache folder>\n";
    return 2;
  }
  const fs::path uiDir = argv[1];
  const fs::path output = argv[2];
  const fs::path cacheDir = argv[3];
  std::error_code error;
  fs::create_directories(cacheDir, error);
  fs::create_directories(output.parent_path(), error);

  std::vector<Job> jobs;
  if (fs::is_regular_file(uiDir / "index.html")) {
    for (const auto& item : fs::recursive_directory_iterator(uiDir)) {
      if (!item.is_regular_file()) continue;
      Job job;
      job.file = item.path();
      job.entry.path = "/" + fs::relative(item.path(), uiDir).generic_string();
      jobs.push_back(std::move(job));
    }
  } else {
    std::cerr << "brambix-pack-assets: " << uiDir.string()
              << " holds no built interface (no index.html); the host will have no pages. "
                 "Build it with: bash scripts/build.sh ui host\n";
  }
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.entry.path < b.entry.path; });

  std::atomic<size_t> next{0};
  const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < workers; ++i) {
    threads.emplace_back([&] {
      for (size_t at = next++; at < jobs.size(); at = next++) pack(jobs[at], cacheDir);
    });
  }
  for (auto& thread : threads) thread.join();

  std::vector<BlobEntry> entries;
  std::set<std::string> used;
  size_t original = 0, compressed = 0, cached = 0;
  for (auto& job : jobs) {
    if (!job.error.empty()) {
      std::cerr << "brambix-pack-assets: " << job.error << "\n";
      return 1;
    }
    original += job.entry.originalSize;
    compressed += job.entry.compressed.size();
    cached += job.fromCache ? 1 : 0;
    used.insert(job.cacheName);
    entries.push_back(std::move(job.entry));
  }

  // Forget compressed files of assets that are gone, so the cache stays the
  // size of one interface.
  for (const auto& item : fs::directory_iterator(cacheDir, error)) {
    if (item.is_regular_file() && !used.count(item.path().filename().string())) {
      fs::remove(item.path(), error);
    }
  }

  const std::string blob = brambix::host::writeAssetBlob(entries);
  std::string previous;
  const bool unchanged = fs::exists(output) && readFile(output, previous) && previous == blob;
  if (!unchanged && !writeFileAtomically(output, blob)) {
    std::cerr << "brambix-pack-assets: cannot write " << output.string() << "\n";
    return 1;
  }
  std::cout << "Asset table: " << entries.size() << " files, " << original << " bytes, " << compressed
            << " compressed (" << cached << " from the cache)" << (unchanged ? ", unchanged" : "") << "\n";
  return 0;
}
