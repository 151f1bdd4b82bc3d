#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace Ravelin {

/// Mirrors the run's log into a UI text so testers can read it on the device: errors in red,
/// normal lines plainly, warnings never, stack traces on request. The text is cut back to its
/// last 8000 characters whenever it passes 10000, so it never grows without bound.
class ConsoleLogHandler : public engine::Component {
 public:
  engine::Ref<engine::Text> textBox;  // shows the console; reads colour markup
  bool printStackTrace = false;
  bool printLog = true;

  /// Subscribes to the log.
  void onEnable() override;
  /// Unsubscribes from the log; the text stays as it is.
  void onDisable() override;

  /// Appends one log line as the console shows it; never logs itself.
  void HandleLog(const std::string& logString, const std::string& stackTrace,
                 engine::LogType logType);
  /// Empties the console.
  void clearTextArea();
  /// Turns recording on or off.
  void toggleLogStatus(bool status);
  /// Turns stack traces on or off.
  void toggleStackTrace(bool status);

 private:
  engine::Log::ListenerId listener_ = 0;
};

}  // namespace Ravelin
