// How much the page draws, linked in front of the game's glue (--pre-js). SDL sizes the canvas at
// its CSS size times devicePixelRatio; the ratio it reads here is the device's, capped at 2 (a
// phone's 3× costs 2.25 times the pixels of 2× for little to see), times a render scale that
// follows the frame times: below the target the scale steps down, to half the cap at least, and
// steps back up when frames are quick again. The first frames also choose the graphics quality
// (shadows, multisampling) when the player has not: Low for a device that draws slowly.
(function () {
  if (typeof window === 'undefined') return;
  var CAP = 2;
  var MIN_SCALE = 0.5;
  var TARGET_MS = 1000 / 30;  // frame time held: the page's frames come at the display's rate at best
  var WINDOW = 30;            // frames a decision looks at
  var STEP = 0.85;            // one step down; up is its inverse
  var SLOW_FIRST_FRAMES_MS = 40;  // first frames slower than this at the start's scale: Low quality

  var described = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  var deviceRatio = function () { return described && described.get ? described.get.call(window) : 1; };
  var cap = function () { return Math.min(deviceRatio(), CAP); };
  var scale = 1;      // times the capped ratio
  var pinned = null;  // a scale tests fix, or null to follow the frames
  Object.defineProperty(window, 'devicePixelRatio', {
    configurable: true,
    get: function () { return cap() * (pinned !== null ? pinned : scale); },
  });

  function apply(next) {
    next = Math.max(MIN_SCALE / cap(), Math.min(1, next));
    if (Math.abs(next - scale) < 0.01) return;
    scale = next;
    window.dispatchEvent(new Event('resize'));  // SDL sizes the canvas again at the new ratio
  }

  var intervals = [];
  var last = 0;
  var qualityChosen = false;
  function median(values) {
    var sorted = values.slice().sort(function (a, b) { return a - b; });
    return sorted[sorted.length >> 1];
  }
  function tick(now) {
    requestAnimationFrame(tick);
    // Hidden or just shown: the gap is no frame time.
    if (document.visibilityState !== 'visible' || !last || now - last > 1000) {
      last = now;
      intervals.length = 0;
      return;
    }
    intervals.push(now - last);
    last = now;
    if (!Module['calledRun']) intervals.length = 0;
    if (intervals.length < WINDOW) return;
    var typical = median(intervals);
    intervals.length = 0;
    if (!qualityChosen) {
      qualityChosen = true;
      Module['_curbside_choose_quality'](typical > SLOW_FIRST_FRAMES_MS ? 0 : 1);
    }
    if (pinned !== null) return;
    if (typical > TARGET_MS * 1.2) apply(scale * STEP);
    else if (typical < TARGET_MS * 0.7) apply(scale / STEP);
  }
  requestAnimationFrame(tick);

  // For the page's tests and measurements: the drawing scale (times CSS pixels) and pinning it.
  Module['curbsideRenderScale'] = {
    current: function () { return window.devicePixelRatio; },
    cap: cap,
    pin: function (cssScale) {
      pinned = cssScale === null ? null : cssScale / cap();
      window.dispatchEvent(new Event('resize'));
    },
  };
})();
