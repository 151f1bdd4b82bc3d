// The editor's Check in the browser, linked in front of the game's glue (--pre-js, after the
// others): the drives run in a dedicated Web Worker, a second instance of this same module that
// never runs main() (no canvas, sound or store), so the page's frames go on meanwhile. The worker
// is a few lines made here (a Blob), which load the very files the page loaded (their stamped
// names, from the HTTP cache or the service worker's), so a check downloads nothing new. It posts
// the check's JSON lines back; BrowserLevelChecker.cpp takes them each frame.
(function () {
  // The worker's side: the level comes in a message; once the module and its assets are ready,
  // the check runs and each line it prints goes back to the page.
  if (Module['curbsideCheckWorker']) {
    var level = null;
    var ready = false;
    var run = function () {
      if (level === null || !ready) return;
      try {
        Module['ccall']('curbside_check_level', null, ['string'], [level]);
      } catch (error) {
        postMessage({ error: 'the check stopped: ' + (error && error.message || error) });
      }
    };
    Module['print'] = function (line) { postMessage({ line: line }); };
    Module['printErr'] = function (text) { postMessage({ log: text }); };
    Module['onAbort'] = function (what) { postMessage({ error: 'the check stopped: ' + what }); };
    // The drives load the levels' models too (the cone), which come in the later pack.
    Module['onRuntimeInitialized'] = function () {
      var later = Module['curbsideDeferredAssets'];
      if (!later) { ready = true; run(); return; }
      later.fetch();
      later.arrived.then(function () { ready = true; run(); });
    };
    self.onmessage = function (event) { level = String(event.data.level); run(); };
    return;
  }
  if (typeof window === 'undefined') return;

  // The stamped address of this script, read while it runs (the page's own loads it).
  var script = document.currentScript ? document.currentScript.src : '';
  var worker = null;
  var said = [];  // what the worker said since the last take(): its lines, '!' + why it failed

  function stop() {
    if (worker) worker.terminate();
    worker = null;
  }

  // The worker's whole script: the module in check mode, its files under the page's names.
  function workerSource() {
    var files = typeof curbsideFiles !== 'undefined' ? curbsideFiles : {};
    var base = new URL(script, location.href).href;
    return 'var curbsideFiles = ' + JSON.stringify(files) + ';\n' +
      'var Module = { curbsideCheckWorker: true, noInitialRun: true,\n' +
      '  locateFile: function (name) { return new URL(curbsideFiles[name] || name, ' + JSON.stringify(base) + ').href; } };\n' +
      'importScripts(' + JSON.stringify(base) + ');\n';
  }

  Module['curbsideCheck'] = {
    // Starts checking `level` (the level file's text), stopping a check still running; returns
    // '' or why the worker could not start.
    start: function (level) {
      stop();
      said = [];
      if (!script || typeof Worker === 'undefined' || typeof Blob === 'undefined') {
        return 'this browser can\'t run the check in the background';
      }
      try {
        var address = URL.createObjectURL(new Blob([workerSource()], { type: 'text/javascript' }));
        worker = new Worker(address, { name: 'curbside-check' });
        URL.revokeObjectURL(address);  // the worker has its script once it is made
      } catch (error) {
        worker = null;
        return String(error && error.message || error);
      }
      var mine = worker;
      worker.onmessage = function (event) {
        if (mine !== worker) return;
        var data = event.data || {};
        if (typeof data.line === 'string') said.push(data.line);
        else if (typeof data.log === 'string') Module['printErr'](data.log);
        else if (data.error) said.push('!' + String(data.error).replace(/\n/g, ' '));
      };
      worker.onerror = function (event) {
        event.preventDefault();
        if (mine === worker) said.push('!the check stopped: ' + String(event.message || 'its worker failed to load').replace(/\n/g, ' '));
      };
      worker.onmessageerror = function () {
        if (mine === worker) said.push('!the check sent a message that can\'t be read');
      };
      worker.postMessage({ level: String(level) });
      return '';
    },
    // Returns what the worker said since the last call, a line each ('' for nothing).
    take: function () {
      var lines = said.join('\n');
      said = [];
      return lines;
    },
    // Stops the check's worker, if any.
    cancel: stop,
  };
})();
