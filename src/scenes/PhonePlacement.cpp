#include "scenes/PhonePlacement.h"

namespace phone_placement {

namespace {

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

engine::GameObject& placeUpright(engine::GameObject& element, const Ravelin::Placement& portrait) {
  placementOf(element).set(Ravelin::LayoutForm::PhonePortrait, portrait);
  return element;
}

}  // namespace phone_placement
