#pragma once

/// Which joint's loss separates a vehicle part marked with a PropsDefiner.
enum class JointsDefiner {
  Fixed_Joint_Only = 0,       // the fixed joint on the part's own object
  Fixed_And_Hinge_Joint = 1,  // the hinge joint on the part's own object; the fixed one is ignored
};
