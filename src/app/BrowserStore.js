// Saved progress in the browser, linked in front of the game's glue (--pre-js). The game's store
// lives in memory; this keeps its values in IndexedDB, one record a key, and writes only the keys
// that changed, so a save never replaces values it did not change. One tab at a time writes (a
// Web Lock held while the tab lives): another tab of the game is read-only, says so, and takes over
// with the stored values once the first one closes. Storage that fails or is missing never stops
// the game: progress stays in memory, a notice says it is not kept, and writes are retried.
var curbsideStore = (function () {
  var DATABASE = 'curbside-saves';
  var VALUES = 'values';
  var LOCK = 'curbside-store';
  var OPEN_TIMEOUT_MS = 3000;
  var RETRY_MS = 4000;
  var READ_ONLY_TEXT = 'Curbside is open in another tab';
  var FAILED_TEXT = 'Progress can\'t be saved on this device right now: it is kept while this tab is open';

  var db = null;
  var stored = new Map();    // key -> "[kind,value]" as IndexedDB holds it (this tab's view)
  var current = new Map();   // key -> "[kind,value]": the game's values after its last commit
  var loaded = null;         // the values read at start, as the game's JSON, until main() takes them
  var readOnce = false;      // storage has been read: until then `stored` says nothing of it
  var writer = !navigator.locks;  // without Web Locks every tab writes (changed keys only)
  var readOnly = false;
  var failed = false;        // the last open or write failed: notice shown, retry timed
  var writing = false;
  var queued = false;
  var retryTimer = 0;
  var persistAsked = false;

  function notice(text) {
    if (Module['curbsideNotice']) Module['curbsideNotice']('store', text);
  }
  function showState() {
    notice(readOnly ? READ_ONLY_TEXT : failed ? FAILED_TEXT : null);
  }

  function fail(what, error) {
    console.error('curbside: ' + what + ': ' + (error && (error.name || error.message) || error));
    failed = true;
    showState();
    if (!retryTimer) retryTimer = setTimeout(function () { retryTimer = 0; retry(); }, RETRY_MS);
  }

  // The game's [key, kind, value] entries of `map`'s values.
  function entriesOf(map) {
    var out = [];
    map.forEach(function (value, key) {
      var kv = JSON.parse(value);
      out.push([key, kv[0], kv[1]]);
    });
    return out;
  }

  // Opens the database and reads every value; calls back (error, Map of key -> "[kind,value]").
  function readAll(done) {
    var finished = false;
    function finish(error, values) {
      if (finished) return;
      finished = true;
      done(error, values);
    }
    var request;
    try {
      if (!window.indexedDB) return finish('no IndexedDB in this browser');
      request = indexedDB.open(DATABASE, 1);
    } catch (error) {
      return finish(error);
    }
    request.onupgradeneeded = function () { request.result.createObjectStore(VALUES); };
    request.onerror = function () { finish(request.error || 'IndexedDB refused to open'); };
    request.onblocked = function () { finish('IndexedDB is blocked by another tab'); };
    request.onsuccess = function () {
      var opened = request.result;
      opened.onversionchange = function () { opened.close(); };
      try {
        var values = new Map();
        var cursor = opened.transaction(VALUES, 'readonly').objectStore(VALUES).openCursor();
        cursor.onsuccess = function () {
          var at = cursor.result;
          if (!at) {
            db = opened;
            return finish(null, values);
          }
          values.set(String(at.key), at.value);
          at.continue();
        };
        cursor.onerror = function () { finish(cursor.error); };
      } catch (error) {
        finish(error);
      }
    };
  }

  // Writes the keys whose values differ from what is stored, in one transaction.
  function flush() {
    if (!writer || !db || failed && retryTimer) return;
    if (writing) {
      queued = true;
      return;
    }
    var puts = [], removals = [];
    current.forEach(function (value, key) { if (stored.get(key) !== value) puts.push([key, value]); });
    stored.forEach(function (value, key) { if (!current.has(key)) removals.push(key); });
    if (!puts.length && !removals.length) return;
    writing = true;
    function settle(error) {
      writing = false;
      if (error) {
        fail('saved progress could not be written', error);
      } else {
        puts.forEach(function (kv) { stored.set(kv[0], kv[1]); });
        removals.forEach(function (key) { stored.delete(key); });
        if (failed) {
          failed = false;
          showState();
        }
        askPersistence();
      }
      if (queued) {
        queued = false;
        flush();
      }
    }
    try {
      var transaction = db.transaction(VALUES, 'readwrite');
      var values = transaction.objectStore(VALUES);
      puts.forEach(function (kv) { values.put(kv[1], kv[0]); });
      removals.forEach(function (key) { values.delete(key); });
      transaction.oncomplete = function () { settle(null); };
      transaction.onabort = function () { settle(transaction.error || 'the write was aborted'); };
    } catch (error) {
      settle(error);
    }
  }

  // Progress exists: ask once that the browser not evict it under storage pressure.
  function askPersistence() {
    if (persistAsked || !stored.size || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    navigator.storage.persisted().then(function (already) {
      if (!already) return navigator.storage.persist();
    }).catch(function () {});
  }

  // Takes `values` read from storage as what is stored: the game gets every stored value except
  // for keys it changed since its last successful write, when `keepChanges` (its own newer
  // progress); a tab that was read-only keeps none of its changes, and loses the keys the
  // writing tab removed. Before storage was ever read nothing counts as changed here: a game
  // that started on memory takes the stored progress rather than its empty start.
  function adopt(values, keepChanges) {
    var trustChanges = keepChanges && readOnce;
    readOnce = true;
    var incoming = new Map(), gone = [];
    values.forEach(function (value, key) {
      var changedHere = current.has(key) && current.get(key) !== stored.get(key);
      if (!(trustChanges && changedHere) && current.get(key) !== value) incoming.set(key, value);
    });
    if (!keepChanges) current.forEach(function (value, key) { if (!values.has(key)) gone.push(key); });
    stored = values;
    incoming.forEach(function (value, key) { current.set(key, value); });
    gone.forEach(function (key) { current.delete(key); });
    if ((incoming.size || gone.length) && Module['calledRun']) {
      var entries = entriesOf(incoming);
      gone.forEach(function (key) { entries.push([key, 2, null]); });
      Module['ccall']('curbside_store_merge', null, ['string'], [JSON.stringify(entries)]);
    }
    flush();
  }

  function retry() {
    if (db) {
      flush();
      return;
    }
    readAll(function (error, values) {
      if (error) return fail('saved progress could not be read', error);
      failed = false;
      showState();
      adopt(values, true);
    });
  }

  // The one-writer lock: held from the moment it is granted until the tab closes.
  function elect() {
    if (!navigator.locks) return;
    var forever = function () { return new Promise(function () {}); };
    navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
      if (lock) {
        writer = true;
        flush();
        return forever();
      }
      readOnly = true;
      showState();
      navigator.locks.request(LOCK, function () {
        // The other tab closed: its values are the newest; read them, then write as the one tab.
        readAll(function (error, values) {
          readOnly = false;
          writer = true;
          showState();
          if (error) return fail('saved progress could not be read', error);
          adopt(values, false);
        });
        return forever();
      });
      return undefined;
    });
  }

  return {
    // Reads the stored values before main() runs, for at most OPEN_TIMEOUT_MS: a slow or missing
    // IndexedDB starts the game on memory (values that come later are merged in then). A first
    // start with nothing stored reads the older whole-file store's folder once, to carry it over.
    load: function (loadedLegacy) {
      elect();
      var waiting = true;
      function start(legacy) {
        if (!waiting) return;
        waiting = false;
        loadedLegacy(legacy);
      }
      var timer = setTimeout(function () {
        fail('saved progress took too long to read', 'timeout');
        start(false);
      }, OPEN_TIMEOUT_MS);
      readAll(function (error, values) {
        if (!waiting) {
          // Late: the game started on memory; take the stored values in as a retry does.
          if (!error) {
            clearTimeout(retryTimer);
            retryTimer = 0;
            failed = false;
            showState();
            adopt(values, true);
          }
          return;
        }
        clearTimeout(timer);
        if (error) fail('saved progress could not be read', error);
        readOnce = !error;
        stored = values || new Map();
        loaded = JSON.stringify(entriesOf(stored));
        start(!error && stored.size === 0);
      });
    },
    // The values read at start, as the game's JSON; given once.
    takeLoaded: function () {
      var json = loaded || '[]';
      loaded = null;
      return json;
    },
    // The game committed: `json` holds all its values; the changed ones are written.
    changed: function (json) {
      var next = new Map();
      JSON.parse(json).forEach(function (entry) { next.set(entry[0], JSON.stringify([entry[1], entry[2]])); });
      current = next;
      flush();
    },
    flush: flush,
    // Whether a write is running or waiting to run (a reload now could lose it).
    pending: function () { return writing || queued; },
    // What the tab may do with its progress, for the page's tests.
    state: function () {
      return { writer: writer, readOnly: readOnly, failed: failed, storage: !!db };
    },
  };
})();
Module['curbsideStore'] = curbsideStore;

Module['preRun'] = [].concat(Module['preRun'] || []);
// The page's own: the check's worker (BrowserCheckWorker.js) keeps no store.
if (typeof window !== 'undefined') Module['preRun'].push(function () {
  FS.mkdir('/store');
  addRunDependency('curbside-store');
  curbsideStore.load(function (legacy) {
    if (!legacy) return removeRunDependency('curbside-store');
    // The older builds kept the whole store file in IndexedDB under /store.
    FS.mount(IDBFS, {}, '/store');
    FS.syncfs(true, function () { removeRunDependency('curbside-store'); });
  });
});
