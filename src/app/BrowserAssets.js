// The levels' assets (their textures, the cone, the driving sounds and the menu's music) come in
// a pack of their own, curbside-levels.data, once the menu shows: a first visit's menu waits only
// for what the menus show (docs/web.md). The game starts the download (fetch) and reads its
// progress each frame; each file goes into /assets as soon as its last byte is in, so the menu's
// music plays before the pack is whole. A failed download tries again every 4 s.
//
// The pack (scripts/web-pack): a 4-byte little-endian length, that many bytes of JSON listing
// the files ([{"path": "textures/grass.png", "size": 123061}, ...]), then their bytes in order.
Module['curbsideDeferredAssets'] = (function () {
  var started = false;
  var arrived = false;
  var filled = 0;
  var total = 0;
  var announce;
  var whenArrived = new Promise(function (resolve) { announce = resolve; });

  function write(path, bytes) {
    var file = '/assets/' + path;
    FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
    FS.writeFile(file, bytes);
  }

  // Reads the pack's body as it streams in; resolves once every file is written.
  function unpack(response) {
    if (!response.ok) throw new Error('HTTP ' + response.status);
    var reader = response.body.getReader();
    var head = new Uint8Array(0);
    var buffer = null;
    var files = null;
    var next = 0;
    var at = 0;
    filled = 0;
    total = 0;
    function take(chunk) {
      if (!buffer) {
        var joined = new Uint8Array(head.length + chunk.length);
        joined.set(head);
        joined.set(chunk, head.length);
        head = joined;
        if (head.length < 4) return;
        var length = new DataView(head.buffer).getUint32(0, true);
        if (head.length < 4 + length) return;
        files = JSON.parse(new TextDecoder().decode(head.subarray(4, 4 + length)));
        at = 4 + length;
        total = files.reduce(function (sum, file) { return sum + file.size; }, at);
        buffer = new Uint8Array(total);
        chunk = head;
        head = null;
      }
      var kept = Math.min(chunk.length, total - filled);
      buffer.set(chunk.subarray(0, kept), filled);
      filled += kept;
      for (; next < files.length && at + files[next].size <= filled; ++next) {
        write(files[next].path, buffer.subarray(at, at + files[next].size));
        at += files[next].size;
      }
    }
    function pump() {
      return reader.read().then(function (step) {
        if (!step.done) {
          take(step.value);
          return pump();
        }
        if (!files || next < files.length) throw new Error('the pack ended early');
      });
    }
    return pump();
  }

  function fetchPack() {
    var url = Module['locateFile'] ? Module['locateFile']('curbside-levels.data', '') : 'curbside-levels.data';
    fetch(url).then(unpack).then(function () {
      arrived = true;
      announce();
    }).catch(function (error) {
      console.warn('curbside: the levels\' assets did not come (' + error + '); trying again in 4 s');
      setTimeout(fetchPack, 4000);
    });
  }

  return {
    // Starts the download; once a page.
    fetch: function () {
      if (started) return;
      started = true;
      fetchPack();
    },
    // The share downloaded, 0 to 1; 1 once every file is in /assets.
    progress: function () {
      if (arrived) return 1;
      return total ? Math.min(filled / total, 0.99) : 0;
    },
    // Resolves once every file is in /assets.
    arrived: whenArrived,
  };
})();
