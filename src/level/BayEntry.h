#pragma once

/// Which way a car must stand in a parking bay to count as parked.
enum class BayEntry {
  Any,        // nose-in or reversed in, either counts
  NoseIn,     // facing along the bay's axis
  ReverseIn,  // facing against it: backed in
};
