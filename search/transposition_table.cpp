#include "search/transposition_table.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

uint64_t PositionKey(const CGame& game) {
  using nardu_position_key::kKeyWords;
  uint64_t key = game.m_searchSide == RED ? kKeyWords.redToMove : 0;
  for (int s = 0; s < kSquareCount; ++s) {
    if (game.m_searchColor[s] != EMPTY)
      key ^= kKeyWords.piece[game.m_searchPiece[s]][game.m_searchColor[s]][s];
  }
  return key;
}

bool CTranspositionTable::Resize(size_t megabytes) {
  megabytes = std::clamp(megabytes, kLeastMegabytes, kMostMegabytes);
  size_t count = 1;
  while (count * 2 * sizeof(TableEntry) <= megabytes << 20) count *= 2;
  // calloc: a large block comes zeroed from the system page by page as it is first touched, so that
  // allocating costs nothing up front (an empty entry is all zeros).
  std::unique_ptr<TableEntry[], FreeEntries> entries(
      static_cast<TableEntry*>(std::calloc(count, sizeof(TableEntry))));
  if (!entries) return false;
  m_entries = std::move(entries);
  m_count = count;
  m_mask = count - 1;
  m_megabytes = megabytes;
  return true;
}

void CTranspositionTable::Clear() {
  std::fill(m_entries.get(), m_entries.get() + m_count, TableEntry{});
  m_generation = 0;
}

void CTranspositionTable::Store(uint64_t key, int score, Move best, int depth, TableBound bound) {
  TableEntry& entry = m_entries[key & m_mask];
  // An entry of this search that was searched deeper stays, unless this result is exact.
  if (entry.key != key && entry.generation == m_generation && entry.depth > depth && bound != BOUND_EXACT)
    return;
  // The same position searched less deep keeps the move it had when it has no new one.
  if (best.from < 0 && entry.key == key) best = entry.BestMove();
  entry.key = key;
  entry.score = static_cast<int16_t>(score);
  entry.from = static_cast<uint8_t>(best.from < 0 ? 0 : best.from);
  entry.to = static_cast<uint8_t>(best.from < 0 ? 0 : best.to);
  entry.depth = static_cast<int8_t>(std::clamp(depth, -1, 127));
  entry.bound = bound;
  entry.generation = m_generation;
}
