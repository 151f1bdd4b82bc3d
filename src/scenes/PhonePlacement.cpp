/*
 * Records where an element goes in each layout form, in a single FormPlacement component on that
 * element. Each function sets only the forms it is meant for, so calls for different forms can be
 * combined on one element.
 */
#include "scenes/PhonePlacement.h"

namespace phone_placement {

namespace {

// Reuses the component if there is one, so that places set by separate calls end up together.
Ravelin::FormPlacement& placementOf(engine::GameObject& element) {
  auto* placement = element.getComponent<Ravelin::FormPlacement>();
  return placement ? *placement : element.addComponent<Ravelin::FormPlacement>();
}

}  // namespace

engine::GameObject& place(engine::GameObject& element, const Ravelin::Placement& landscape,
                          const Ravelin::Placement& portrait) {
  Ravelin::FormPlacement& placement = placementOf(element);
  placement.set(Ravelin::LayoutForm::PhoneLandscape, landscape);
  placement.set(Ravelin::LayoutForm::PhonePortrait, portrait);
  return element;
}

engine::GameObject& placeOnTablet(engine::GameObject& element, const Ravelin::Placement& tablet) {
  placementOf(element).set(Ravelin::LayoutForm::Tablet, tablet);
  return element;
}

engine::GameObject& placeAcross(engine::GameObject& element, const Ravelin::Placement& landscape) {
  placementOf(element).set(Ravelin::LayoutForm::PhoneLandscape, landscape);
  return element;
}

engine::GameObject& placeUpright(engine::GameObject& element, const Ravelin::Placement& portrait) {
  placementOf(element).set(Ravelin::LayoutForm::PhonePortrait, portrait);
  return element;
}

// Across, the anchor {0, 1} is the parent's top-left corner; upright, {0.5, 1} is the middle of
// its top edge. Negative y therefore moves the title down.
engine::GameObject& placeTitle(engine::GameObject& title) {
  // Sized to the longest title, so that its box stays left of the banner on the narrowest phone.
  return place(title, Ravelin::Placement({140, -38}, 0.7f, {0, 1}).sized({380, 70}),
               Ravelin::Placement({0, -35}, 0.7f, {0.5f, 1}).sized({520, 70}).belowTheBanner());
}

}  // namespace phone_placement
