// Fully synced PrefStore::setInt writes against the same writes on a bare SQLite connection with the
// same durability settings, measured in one run. Goal: ratio (engine / raw) <= 1.2.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/store/PrefStore.h"
#include "support/PairedRatios.h"

namespace {

namespace fs = std::filesystem;

// Must be a multiple of kBlock: the inner loop runs whole blocks, while the per-write figures
// divide by kWrites. 10000 / 500 gives 20 pairs.
constexpr int kWrites = 10000;
constexpr int kBlock = 500;  // sides alternate in blocks so disk drift hits both alike
constexpr int kKeys = 64;    // a mix of new keys and updates, like a session of settings writes

using Clock = std::chrono::steady_clock;

bool rawExec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  std::fprintf(stderr, "raw sqlite: %s\n", sqlite3_errmsg(db));
  return false;
}

void BM_SetIntVsRawSqlite(benchmark::State& state) {
  // mkdtemp replaces the trailing XXXXXX in place, so this must be a writable string; afterwards
  // it holds the real folder path.
  std::string dir = (fs::temp_directory_path() / "store-bench-XXXXXX").string();
  if (!mkdtemp(dir.data())) {
    state.SkipWithError("could not make a temp folder");
    return;
  }

  sqlite3* raw = nullptr;
  sqlite3_stmt* upsert = nullptr;
  // The chain stops at the first failing step and leaves `upsert` null, which sqlite3_finalize
  // accepts at the end.
  bool ready = sqlite3_open((fs::path(dir) / "raw.sqlite").c_str(), &raw) == SQLITE_OK &&
               rawExec(raw, "PRAGMA journal_mode = WAL") &&
               rawExec(raw, "PRAGMA synchronous = FULL") &&
               rawExec(raw, "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER)") &&
               sqlite3_prepare_v2(raw,
                                  "INSERT INTO kv(key, value) VALUES(?1, ?2) "
                                  "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                                  -1, &upsert, nullptr) == SQLITE_OK;
  std::unique_ptr<engine::PrefStore> store = engine::PrefStore::openFile(fs::path(dir) / "prefs.sqlite");

  std::vector<std::string> keys;
  for (int k = 0; k < kKeys; ++k) keys.push_back("setting." + std::to_string(k));

  // Skipping makes the loop below run no iterations, yet the function carries on to the cleanup.
  if (!ready) state.SkipWithError("raw sqlite setup failed");

  bench::PairedRatios pairs;  // one pair a block
  double rawSeconds = 0;
  double engineSeconds = 0;
  for (auto _ : state) {
    rawSeconds = 0;
    engineSeconds = 0;
    for (int first = 0; first < kWrites; first += kBlock) {
      // Swap which side goes first each block so neither always meets a warmer cache.
      const bool rawFirst = (first / kBlock) % 2 == 0;
      double blockSeconds[2] = {0, 0};  // engine, raw
      for (int side = 0; side < 2; ++side) {
        // Block 0 has rawFirst true, so side 0 is raw and side 1 the engine; block 1 turns that
        // round.
        const bool rawTurn = (side == 0) == rawFirst;
        const auto start = Clock::now();
        // Both sides write the same keys and values. Only the first 64 writes of a side insert a
        // key; the other 9936 update one.
        for (int i = first; i < first + kBlock; ++i) {
          const std::string& key = keys[i % kKeys];
          if (rawTurn) {
            // SQLITE_STATIC makes SQLite keep the pointer instead of copying, so `keys` must stay
            // unchanged while the statement uses it.
            sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, i);
            // No transaction is opened, so each step commits by itself and pays for its own sync.
            if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError("raw write failed");
            // A stepped statement must be reset before it can take the next bindings.
            sqlite3_reset(upsert);
          } else {
            store->setInt(key, i);
          }
        }
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        (rawTurn ? rawSeconds : engineSeconds) += seconds;
        blockSeconds[rawTurn ? 1 : 0] = seconds;
      }
      pairs.add(blockSeconds[0], blockSeconds[1]);
    }
    // Only the engine's time is reported as the benchmark's time; the raw side shows in the
    // counters.
    state.SetIterationTime(engineSeconds);
  }

  // Ratio of the summed times, whereas the printed figure is the median of the block ratios, which
  // a single slow block hardly moves.
  const double ratio = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
  state.counters["writes"] = kWrites;
  state.counters["raw_us_per_write"] = rawSeconds * 1e6 / kWrites;
  state.counters["engine_us_per_write"] = engineSeconds * 1e6 / kWrites;
  state.counters["ratio"] = ratio;
  bench::printFigure("store: synced setInt writes, engine / raw SQLite, blocks alternated", pairs.ratio(),
                     pairs.describe(), 1.2);

  // Both databases are closed before their folder goes, and the statement is finalized first
  // because sqlite3_close refuses a connection that still has one.
  store.reset();
  sqlite3_finalize(upsert);
  sqlite3_close(raw);
  std::error_code ec;
  fs::remove_all(dir, ec);
}
// One iteration already holds all the writes of both sides.
BENCHMARK(BM_SetIntVsRawSqlite)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
