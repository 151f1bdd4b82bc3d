#include "scenes/PhonePlacement.h"

namespace phone_placement {

engine::GameObject& place(engine::GameObject& element, const Ravelin::Placement& landscape,
                          const Ravelin::Placement& portrait) {
  auto* placement = element.getComponent<Ravelin::FormPlacement>();
  if (!placement) placement = &element.addComponent<Ravelin::FormPlacement>();
  placement->set(Ravelin::LayoutForm::PhoneLandscape, landscape);
  placement->set(Ravelin::LayoutForm::PhonePortrait, portrait);
  return element;
}

}  // namespace phone_placement
