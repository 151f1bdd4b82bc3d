#pragma once

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HintChip.h"
#include "ui/PopBanner.h"

/// The gameplay scene's screen: the HUD ("Canvas/Hud": timer, hurry warning, scratch count
/// ("Scratches/Chip/Text"), hint ("Hint/Chip/Text"), checkpoint counter, parking indicator, reset
/// and change-controls buttons, the on-screen driving controls), the objective (with what each
/// star asks, "StarConditions/TwoStars/Text" and "…/ThreeStars/Text"), level-complete and
/// level-failed panels, and the "Parked!" banner over them. Scene builders wire the buttons and
/// fill in the hints.
struct GameplayHud {
  /// Tag of the checkpoint counter's object, which checkpoint collectors look up.
  static constexpr const char* kCheckpointCounterTag = "CheckpointCounter";

  engine::GameObject& canvas;
  engine::GameObject& hud;  // "Canvas/Hud": the controls the panels cover
  HintChip& hints;
  engine::Text& timerText;
  engine::GameObject& hurryText;
  engine::Image& parkingIndicator;
  engine::Button& resetButton;
  engine::Button& changeControlsButton;
  engine::Button& cameraButton;  // "CameraButton": the next camera view
  engine::GameObject& steerIcon;
  engine::GameObject& tiltIcon;
  engine::GameObject& arrowIcon;
  engine::GameObject& objectivePanel;
  engine::Text& objectiveText;
  engine::Button& objectiveOkButton;
  engine::GameObject& levelCompletePanel;
  engine::GameObject& levelFailedPanel;
  Ravelin::PopBanner& parkedBanner;  // "ParkedBanner": "Parked!" over everything, hidden until shown

  /// Creates the root "Canvas" with everything above; panels start hidden.
  static GameplayHud build();
};
