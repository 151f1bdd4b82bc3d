// The page's side of the browser runner, linked in front of the game's glue (--pre-js): notices,
// audio that starts on the first tap, a hidden tab paused and silent, the history-back key, and
// window.curbside for the page and its tests (docs/web.md). Saves are BrowserStore.js's.

// Small lasting notices over the game (saves not kept, another tab, graphics restoring), one a
// topic; null takes a topic's notice away. Kept clear of the notch by the safe-area insets.
Module['curbsideNotice'] = function (topic, text) {
  var box = document.getElementById('curbside-notices');
  if (!box) {
    box = document.createElement('div');
    box.id = 'curbside-notices';
    box.style.cssText = 'position:fixed;left:0;right:0;top:calc(env(safe-area-inset-top) + 6px);' +
      'display:flex;flex-direction:column;align-items:center;gap:4px;pointer-events:none;z-index:2;' +
      'font:600 13px system-ui,sans-serif;color:#f4f1ea';
    document.body.appendChild(box);
  }
  var line = box.querySelector('[data-topic="' + topic + '"]');
  if (!text) {
    if (line) line.remove();
    return;
  }
  if (!line) {
    line = document.createElement('div');
    line.setAttribute('data-topic', topic);
    line.setAttribute('role', 'status');
    line.style.cssText = 'background:#1b2a3ae6;border-radius:6px;padding:4px 10px;max-width:90vw;text-align:center';
    box.appendChild(line);
  }
  line.textContent = text;
};

// SDL's audio asks for this with its AudioContext: browsers keep audio suspended until a gesture.
// touchend and click count as one on phones, touchstart does not.
function autoResumeAudioContext(context) {
  var events = ['touchend', 'mouseup', 'click', 'keydown'];
  function resume() {
    if (document.visibilityState === 'hidden') return;
    if (context.state !== 'suspended') {
      events.forEach(function (name) { document.removeEventListener(name, resume, true); });
      return;
    }
    context.resume();
  }
  events.forEach(function (name) { document.addEventListener(name, resume, true); });
}

// The notch's and rounded corners' edges (env(safe-area-inset-*)) in canvas pixels, read from a
// probe each frame (so the first frame after a rotation has them), for the game's layout.
Module['curbsideInsets'] = [0, 0, 0, 0];
(function () {
  if (typeof document === 'undefined') return;
  var probe = null;
  function measure() {
    if (!probe) {
      probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;visibility:hidden;pointer-events:none;padding:' +
        'env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var ratio = Module['canvas'] && Module['canvas'].clientWidth ? Module['canvas'].width / Module['canvas'].clientWidth : 1;
    Module['curbsideInsets'] = ['Left', 'Top', 'Right', 'Bottom'].map(function (side) {
      return Math.round((parseFloat(style['padding' + side]) || 0) * ratio);
    });
  }
  window.addEventListener('resize', function () { setTimeout(measure, 0); });
  window.addEventListener('orientationchange', function () { setTimeout(measure, 0); });
  Module['curbsideMeasureInsets'] = measure;
})();

var curbsideStarted;
var curbsideReady = new Promise(function (resolve) { curbsideStarted = resolve; });

Module['postRun'] = [].concat(Module['postRun'] || []);
// The page's own: the check's worker (BrowserCheckWorker.js) has no window.
if (typeof window !== 'undefined') Module['postRun'].push(function () {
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
  // A hidden tab pauses as a desktop window losing focus does, falls silent and writes its
  // progress while it still can; shown again, the sound comes back and the pause screen waits.
  document.addEventListener('visibilitychange', function () {
    var visible = document.visibilityState === 'visible';
    Module['_curbside_visible'](visible ? 1 : 0);
    var audio = Module['SDL2'] && Module['SDL2'].audioContext;
    if (audio) visible ? audio.resume() : audio.suspend();
    if (!visible) curbsideStore.flush();
  });
  window.addEventListener('pagehide', function () { curbsideStore.flush(); });
  // A shared level's link opened in this tab while the game runs is taken as at the start.
  window.addEventListener('hashchange', function () {
    Module['ccall']('curbside_open_link', null, ['string'], [window.location.hash]);
  });
  // A lost WebGL context (the GPU reset, or the browser took it back) comes back with nothing in
  // it: the game makes its GL objects again. A loss longer than a frame says so meanwhile.
  var canvas = Module['canvas'];
  var lostNotice = 0;
  canvas.addEventListener('webglcontextlost', function (event) {
    event.preventDefault();  // without it the context never comes back
    lostNotice = setTimeout(function () { Module['curbsideNotice']('graphics', 'Restoring the graphics…'); }, 50);
  });
  canvas.addEventListener('webglcontextrestored', function () {
    clearTimeout(lostNotice);
    Module['_curbside_context_restored']();
    Module['curbsideNotice']('graphics', null);
  });
  Module['curbsideMeasureInsets']();
  window['curbside'].started = true;
  curbsideStarted();
});

if (typeof window !== 'undefined') window['curbside'] = {
  // Whether main() has run: the game is in its first frames and answers commands.
  started: false,
  // Resolves once the game has started.
  ready: curbsideReady,
  // Runs one automation command line (docs/automation.md); returns its JSON answer as text.
  command: function (line) {
    if (!window['curbside'].started) return '{"error":"the game has not started"}';
    return Module['ccall']('curbside_command', 'string', ['string'], [String(line)]);
  },
  // Whether a write to IndexedDB is running or waiting (a reload now could lose it).
  syncPending: function () { return curbsideStore.pending(); },
  // What this tab may do with saved progress: {writer, readOnly, failed, storage}.
  storeState: function () { return curbsideStore.state(); },
  // The share of the levels' assets downloaded, 0 to 1 (BrowserAssets.js).
  levelAssets: function () { return Module['curbsideDeferredAssets'].progress(); },
};
