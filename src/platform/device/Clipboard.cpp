/*
 * Gives the game one text clipboard backed by an optional system one. A copy is kept in the run's
 * own state and also offered to the system; a read prefers the system's text and falls back to the
 * own copy. In a browser, page() supplies the system part through a script object on Module.
 * Browser reads finish asynchronously while text() must answer at once, so the script keeps the
 * last text it learned in `known` and refreshes it around user input.
 */
#include "platform/device/Clipboard.h"

#include <utility>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include "platform/core/RunStatic.h"

namespace engine {
namespace {

struct ClipboardState {
  Clipboard::System system;
  std::string own;
};

RunStatic<ClipboardState> clipboard;

#ifdef __EMSCRIPTEN__
// Module.curbsideClipboard: put(text) returns whether the page could write; text() the text the
// page knows the clipboard holds, or null.
EM_JS(void, startPageClipboard, (), {
  if (Module.curbsideClipboard) return;
  var clipboard = navigator.clipboard;
  var known = null;
  var mayRead = false;  // granted: reading asks nothing
  function read() {
    if (!clipboard || !clipboard.readText) return;
    // The promise settles later, so a caller sees the new text only on a following call; a refused
    // read leaves `known` as it was.
    clipboard.readText().then(function (text) { known = text; }, function () {});
  }
  if (navigator.permissions && navigator.permissions.query) {
    navigator.permissions.query({ name: 'clipboard-read' }).then(function (status) {
      mayRead = status.state === 'granted';
      status.onchange = function () { mayRead = status.state === 'granted'; };
    }, function () {});
  }
  // The read is in before the tap's release, which is when a button acts.
  ['pointerdown', 'touchstart', 'keydown'].forEach(function (name) {
    // Listening in the capture phase starts the read before handlers further down the page see the
    // event.
    document.addEventListener(name, function () { if (mayRead) read(); }, true);
  });
  document.addEventListener('paste', function (event) {
    var text = event.clipboardData && event.clipboardData.getData('text/plain');
    if (text) known = text;
  });
  function copyBySelection(text) {
    // The older way to copy: it needs a selected field in the document, so one is added invisibly
    // and removed again whether or not the copy worked.
    var field = document.createElement('textarea');
    field.value = text;
    field.readOnly = true;
    field.style.cssText = 'position:fixed;opacity:0;pointer-events:none';
    document.body.appendChild(field);
    field.select();
    var copied = false;
    try { copied = document.execCommand('copy'); } catch (error) {}
    field.remove();
    return copied;
  }
  Module.curbsideClipboard = {
    put: function (text) {
      known = text;
      if (!clipboard || !clipboard.writeText) return copyBySelection(text);
      // Returns true before the write has settled; a later rejection tries the selection copy,
      // whose result is not reported.
      clipboard.writeText(text).catch(function () { copyBySelection(text); });
      return true;
    },
    text: function () {
      // Without the permission the input listeners don't read, so the attempt is made here, where
      // the browser may ask the user. This call still returns the text known before it.
      if (!mayRead) read();
      return known;
    },
  };
});

EM_JS(int, pagePut, (const char* text), {
  return Module.curbsideClipboard.put(UTF8ToString(text)) ? 1 : 0;
});

// The text's UTF-8 size with its terminator, kept for pageTextCopy; 0 when the page knows none.
EM_JS(int, pageTextSize, (), {
  Module.curbsideClipboardText = Module.curbsideClipboard.text();
  return Module.curbsideClipboardText == null ? 0 : lengthBytesUTF8(Module.curbsideClipboardText) + 1;
});

// Goes with a preceding pageTextSize() that returned non-zero: it copies the text held there, so
// size and content agree even if `known` changes, then lets it go.
EM_JS(void, pageTextCopy, (char* out, int size), {
  stringToUTF8(Module.curbsideClipboardText, out, size);
  Module.curbsideClipboardText = null;
});
#endif

}  // namespace

#ifdef __EMSCRIPTEN__
Clipboard::System Clipboard::page() {
  startPageClipboard();
  return {[](const std::string& text) { return pagePut(text.c_str()) != 0; },
          []() -> std::optional<std::string> {
            const int size = pageTextSize();
            if (size == 0) return std::nullopt;
            // The size counts the terminator that stringToUTF8 writes: "abc" takes 4 bytes and is
            // trimmed to 3 below. An empty text has size 1 and comes back as an empty string,
            // unlike the 0 for an unknown one.
            std::string text(static_cast<std::size_t>(size), '\0');
            pageTextCopy(text.data(), size);
            text.resize(text.size() - 1);
            return text;
          }};
}
#endif

void Clipboard::install(System system) { clipboard->system = std::move(system); }

bool Clipboard::setText(const std::string& text) {
  // Stored before the system is tried, so text() can still return it when there is no system
  // clipboard or the write fails; the result tells only about the system.
  clipboard->own = text;
  return clipboard->system.put && clipboard->system.put(text);
}

std::string Clipboard::text() {
  if (clipboard->system.take) {
    // nullopt means the system has no answer and leads to the own copy; an empty string counts as
    // an answer.
    if (std::optional<std::string> text = clipboard->system.take()) return *text;
  }
  return clipboard->own;
}

}  // namespace engine
