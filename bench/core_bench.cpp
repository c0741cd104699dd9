// Google Benchmark cases for the core's shared routines.
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/lib/js/json_quote.h"
#include "core/lib/js/number_to_text.h"
#include "core/lib/js/rounding.h"
#include "core/lib/text/utf16.h"

namespace {

// Reinterprets random 64-bit patterns as doubles and keeps only the finite ones, so the values
// span every exponent, sign and subnormal rather than a narrow decimal range. The fixed seed gives
// each run the same inputs.
std::vector<double> randomDoubles(std::size_t count) {
  std::mt19937_64 random(42);
  std::vector<double> values;
  while (values.size() < count) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  return values;
}

void NumberToText(benchmark::State& state) {
  const auto values = randomDoubles(4096);
  std::size_t i = 0;
  // Masking with 4095 cycles through the 4096 values without a bounds check, because 4096 is a
  // power of two: i = 4097 reads values[1].
  for (auto _ : state) benchmark::DoNotOptimize(brambix::js::numberToJsString(values[i++ & 4095]));
}
BENCHMARK(NumberToText);

void ToFixedTwoDigits(benchmark::State& state) {
  std::mt19937_64 random(7);
  std::uniform_real_distribution<double> spread(0, 1e6);
  std::vector<double> values(4096);
  for (double& v : values) v = spread(random);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(brambix::js::toFixed(values[i++ & 4095], 2));
}
BENCHMARK(ToFixedTwoDigits);

void QuoteJsonString(benchmark::State& state) {
  std::u16string text;
  // Builds 1,048,576 code units. Every 97th one (i = 0, 97, 194, …) is a quote that must be
  // escaped, and the rest cycle through a to z.
  for (int i = 0; i < 1 << 20; ++i) text.push_back(i % 97 == 0 ? u'"' : static_cast<char16_t>(u'a' + i % 26));
  for (auto _ : state) benchmark::DoNotOptimize(brambix::js::quoteJsonString(text));
  // Throughput is counted on the UTF-16 input, two bytes per code unit.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size() * 2));
}
BENCHMARK(QuoteJsonString);

void Utf8ToUtf16(benchmark::State& state) {
  std::string text;
  // Every 50th of the 4,194,304 steps appends two bytes instead of one, which is 83,887 steps in
  // all. The text is therefore 4,278,191 bytes long.
  for (int i = 0; i < 1 << 22; ++i) text += i % 50 == 0 ? "\xC3\xA9" : "x";
  for (auto _ : state) benchmark::DoNotOptimize(brambix::text::utf8ToUtf16(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(Utf8ToUtf16);

}  // namespace
