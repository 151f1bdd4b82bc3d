#pragma once

#include "platform/core/GameObject.h"
#include "ui/FormPlacement.h"

namespace phone_placement {

/// Gives `element` its places in the phone forms, in units of kPhonePointsPerUnit points from an
/// anchor of its parent; the reference layout keeps it where it was built. Returns `element`.
engine::GameObject& place(engine::GameObject& element, const Ravelin::Placement& landscape,
                          const Ravelin::Placement& portrait);

/// Gives `element` a place only when the phone is held upright; across, it keeps the reference
/// layout fitted into the phone's canvas. Returns `element`.
engine::GameObject& placeUpright(engine::GameObject& element, const Ravelin::Placement& portrait);

/// Gives `element` a place only when the phone is held across; upright it keeps the reference
/// layout fitted into the phone's canvas. Returns `element`.
engine::GameObject& placeAcross(engine::GameObject& element, const Ravelin::Placement& landscape);

/// Gives `element` a place on a tablet, where the reference layout stands drawn small; other
/// forms keep theirs. Returns `element`.
engine::GameObject& placeOnTablet(engine::GameObject& element, const Ravelin::Placement& tablet);

/// Places a page's title (a level grid's, a menu page's): across a phone in the top-left corner
/// beside the banner, upright under it. Returns `title`.
engine::GameObject& placeTitle(engine::GameObject& title);

/// Same as place() for a widget (a button, a text); returns `widget`.
template <class Widget>
Widget& place(Widget& widget, const Ravelin::Placement& landscape, const Ravelin::Placement& portrait) {
  place(widget.gameObject(), landscape, portrait);
  return widget;
}

}  // namespace phone_placement
