// The page's side of the browser runner, linked in front of the game's glue (--pre-js): the store's
// folder on IndexedDB, its copies after each write, audio that starts on the first tap, the
// history-back key, and window.curbside for the page and its tests (docs/web.md).

// Saved progress: /store is read back from IndexedDB before main() opens the store.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  FS.mkdir('/store');
  FS.mount(IDBFS, {}, '/store');
  addRunDependency('curbside-store');
  FS.syncfs(true, function (error) {
    if (error) console.error('curbside: saved progress could not be read: ' + error);
    removeRunDependency('curbside-store');
  });
});

// One copy to IndexedDB at a time; a write during a copy queues one more, so the last write is
// always copied.
var curbsideSync = { running: false, queued: false };
Module['curbsideSyncStore'] = function () {
  if (curbsideSync.running) {
    curbsideSync.queued = true;
    return;
  }
  curbsideSync.running = true;
  FS.syncfs(false, function (error) {
    curbsideSync.running = false;
    if (error) console.error('curbside: saved progress could not be written: ' + error);
    if (curbsideSync.queued) {
      curbsideSync.queued = false;
      Module['curbsideSyncStore']();
    }
  });
};

// SDL's audio asks for this with its AudioContext: browsers keep audio suspended until a gesture.
// touchend and click count as one on phones, touchstart does not.
function autoResumeAudioContext(context) {
  var events = ['touchend', 'mouseup', 'click', 'keydown'];
  function resume() {
    if (context.state !== 'suspended') {
      events.forEach(function (name) { document.removeEventListener(name, resume, true); });
      return;
    }
    context.resume();
  }
  events.forEach(function (name) { document.addEventListener(name, resume, true); });
}

var curbsideStarted;
var curbsideReady = new Promise(function (resolve) { curbsideStarted = resolve; });

Module['postRun'] = [].concat(Module['postRun'] || []);
Module['postRun'].push(function () {
  // Android's back key walks the page's history: keep one entry in hand and turn each step back
  // into the game's back key.
  if (!history.state || !history.state.curbside) {
    history.replaceState({ curbside: 'base' }, '');
    history.pushState({ curbside: 'game' }, '');
  }
  window.addEventListener('popstate', function () {
    history.pushState({ curbside: 'game' }, '');
    Module['_curbside_back']();
  });
  // A hidden or closing tab may not come back: copy the store while the page still can.
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module['curbsideSyncStore']();
  });
  window.addEventListener('pagehide', function () { Module['curbsideSyncStore'](); });
  window['curbside'].started = true;
  curbsideStarted();
});

window['curbside'] = {
  // Whether main() has run: the game is in its first frames and answers commands.
  started: false,
  // Resolves once the game has started.
  ready: curbsideReady,
  // Runs one automation command line (docs/automation.md); returns its JSON answer as text.
  command: function (line) {
    if (!window['curbside'].started) return '{"error":"the game has not started"}';
    return Module['ccall']('curbside_command', 'string', ['string'], [String(line)]);
  },
  // Whether a write is still being copied to IndexedDB (a reload now could lose it).
  syncPending: function () { return curbsideSync.running || curbsideSync.queued; },
};
