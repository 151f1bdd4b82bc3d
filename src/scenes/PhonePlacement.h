#pragma once

#include "platform/core/GameObject.h"
#include "ui/FormPlacement.h"

namespace phone_placement {

/// Gives `element` its places in the phone forms, in units of kPhonePointsPerUnit points from an
/// anchor of its parent; the reference layout keeps it where it was built. Returns `element`.
engine::GameObject& place(engine::GameObject& element, const Ravelin::Placement& landscape,
                          const Ravelin::Placement& portrait);

/// Same as place() for a widget (a button, a text); returns `widget`.
template <class Widget>
Widget& place(Widget& widget, const Ravelin::Placement& landscape, const Ravelin::Placement& portrait) {
  place(widget.gameObject(), landscape, portrait);
  return widget;
}

}  // namespace phone_placement
