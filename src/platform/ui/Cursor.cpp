/*
 * Keeps the requested cursor lock and visibility in one shared per-run state; the setters only
 * record the request and touch no window.
 */
#include "platform/ui/Cursor.h"

#include "platform/core/RunStatic.h"

namespace engine {
namespace {
struct State {
  bool locked = false;
  bool visible = true;
};
RunStatic<State> g_state;
}  // namespace

void Cursor::setLocked(bool locked) { g_state->locked = locked; }
bool Cursor::locked() { return g_state->locked; }
void Cursor::setVisible(bool visible) { g_state->visible = visible; }
bool Cursor::visible() { return g_state->visible; }

}  // namespace engine
