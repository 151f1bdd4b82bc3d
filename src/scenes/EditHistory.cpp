/*
 * Moves whole levels between two stacks whose backs are the nearest undo and redo; the caller's
 * level goes onto one before the other's back replaces it.
 */
#include "scenes/EditHistory.h"

#include <utility>

void EditHistory::record(const LevelLayout& before) {
  if (past_.size() >= kMaxSteps) past_.erase(past_.begin());
  past_.push_back(before);
  future_.clear();
}

bool EditHistory::undo(LevelLayout& level) {
  if (past_.empty()) return false;
  future_.push_back(std::move(level));
  level = std::move(past_.back());
  past_.pop_back();
  return true;
}

bool EditHistory::redo(LevelLayout& level) {
  if (future_.empty()) return false;
  past_.push_back(std::move(level));
  level = std::move(future_.back());
  future_.pop_back();
  return true;
}
