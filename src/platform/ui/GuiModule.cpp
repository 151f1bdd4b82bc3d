/*
 * Runs one GUI pass per frame: render() opens it, the button and label calls made in between
 * append to drawing_, and gui() publishes that list as finished_. Click requests travel alongside,
 * from queued_ to answering_ at the opening and to done at the close. A press is remembered across
 * passes until the pointer is no longer held.
 */
#include "platform/ui/GuiModule.h"

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Gui.h"
#include "platform/ui/Screen.h"

namespace engine {
namespace {

// Input has y growing upwards and the GUI has it growing downwards: on a 720 px high screen, a
// pointer at y 700 becomes 20.
Vector2 pointerInGui() {
  const Vector3 p = Engine::current().input().pointerPosition();
  return {p.x, static_cast<float>(Screen::height()) - p.y};
}

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so a two-byte "é" counts
// once.
std::size_t characterCount(std::string_view utf8) {
  std::size_t count = 0;
  for (char c : utf8) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

}  // namespace

GuiModule& GuiModule::install() {
  if (GuiModule* existing = current()) return *existing;
  return Engine::current().addModule(std::make_unique<GuiModule>());
}

GuiModule* GuiModule::current() { return Engine::exists() ? Engine::current().module<GuiModule>() : nullptr; }

std::shared_ptr<const GuiClickRequest> GuiModule::queueClick(std::string label) {
  auto request = std::make_shared<GuiClickRequest>(std::move(label));
  queued_.push_back(request);
  return request;
}

void GuiModule::render() {
  inPass_ = true;
  drawing_.clear();
  layoutY_ = 0.0f;
  // Taking the whole queue here leaves requests made during the pass in queued_, for the next one.
  answering_ = std::move(queued_);
  queued_.clear();
  if (Engine::current().input().pointerDown()) {
    pointerPressed_ = true;
    pressPoint_ = pointerInGui();
  }
}

void GuiModule::gui() {
  inPass_ = false;
  finished_ = std::move(drawing_);
  drawing_.clear();
  for (const auto& request : answering_) request->done_ = true;
  answering_.clear();
  // Cleared only after the onGUI hooks, because buttons still need the press in the frame of the
  // release.
  if (!Engine::current().input().pointerHeld()) pointerPressed_ = false;
}

bool GuiModule::button(Rect rect, std::string_view label) {
  if (outsidePass("Gui::button")) return false;
  bool clicked = pointerClicked(rect);
  for (const auto& request : answering_) {
    // The first button with a matching label takes the request; later ones with the same label
    // don't. Several requests for one label are all met by that one button.
    if (!request->clicked_ && request->label_ == label) {
      request->clicked_ = true;
      clicked = true;
    }
  }
  drawing_.push_back({Element::Kind::Button, std::string(label), rect});
  return clicked;
}

bool GuiModule::button(std::string_view label) {
  if (outsidePass("Gui::button")) return false;
  return button(nextLayoutRect(label), label);
}

void GuiModule::label(Rect rect, std::string_view text) {
  if (outsidePass("Gui::label")) return;
  drawing_.push_back({Element::Kind::Label, std::string(text), rect});
}

void GuiModule::label(std::string_view text) {
  if (outsidePass("Gui::label")) return;
  label(nextLayoutRect(text), text);
}

bool GuiModule::outsidePass(std::string_view call) const {
  if (inPass_) return false;
  Log::error(std::string(call) + " was called outside onGUI; nothing was drawn");
  return true;
}

// Advances the layout, so call it once per control. "Play" as the first row gives 2 * 8 + 4 * 8 =
// 48 px width at y 0, and the next row starts at 34.
Rect GuiModule::nextLayoutRect(std::string_view text) {
  const float width = 2.0f * Gui::kPadding + static_cast<float>(characterCount(text)) * Gui::kCharacterWidth;
  const Rect rect{0.0f, layoutY_, width, Gui::kRowHeight};
  layoutY_ += Gui::kRowHeight + Gui::kRowSpacing;
  return rect;
}

// A click needs both press and release inside the rectangle, so dragging onto or off a button
// doesn't count.
bool GuiModule::pointerClicked(Rect rect) const {
  return pointerPressed_ && Engine::current().input().pointerUp() && rect.contains(pressPoint_) &&
         rect.contains(pointerInGui());
}

}  // namespace engine
