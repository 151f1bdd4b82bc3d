#pragma once

#include <chrono>

#include "platform/store/PrefStore.h"

namespace testing_support {

/// Makes stores opened from now on in this app run never wait for a lock, also as they close: a
/// test that holds one sees the failure at once instead of waiting it out.
inline void openStoresWithoutWaiting() {
  using std::chrono::milliseconds;
  engine::PrefStore::setWaits({.opening = milliseconds(0), .writing = milliseconds(0), .closing = milliseconds(0)});
}

}  // namespace testing_support
