// Sound through an AudioWorklet, linked in front of the game's glue (--pre-js). SDL's browser audio
// asks its AudioContext for a ScriptProcessorNode, which runs on the main thread and is deprecated;
// where AudioWorklet exists, the context hands SDL a stand-in instead: the page asks SDL for blocks
// of samples on a timer, keeping about 140 ms queued, and posts them to a worklet that plays them
// on the audio thread. Without AudioWorklet SDL gets the real ScriptProcessorNode.
(function () {
  if (typeof window === 'undefined' || typeof AudioWorkletNode === 'undefined') return;
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context || !Context.prototype.createScriptProcessor) return;

  var QUEUED_FRAMES = 6144;  // about 140 ms at 44.1 kHz: slow frames stall the timer too
  var PUMP_MS = 20;
  var PROCESSOR = [
    'class CurbsideFeed extends AudioWorkletProcessor {',
    '  constructor() {',
    '    super();',
    '    this.blocks = []; this.offset = 0; this.played = 0; this.quanta = 0;',
    '    this.port.onmessage = (event) => this.blocks.push(event.data);',
    '  }',
    '  process(inputs, outputs) {',
    '    const out = outputs[0];',
    '    const frames = out[0].length;',
    '    let at = 0;',
    '    while (at < frames && this.blocks.length) {',
    '      const block = this.blocks[0];',
    '      const take = Math.min(frames - at, block[0].length - this.offset);',
    '      for (let c = 0; c < out.length; ++c) out[c].set(block[Math.min(c, block.length - 1)].subarray(this.offset, this.offset + take), at);',
    '      at += take;',
    '      this.offset += take;',
    '      if (this.offset >= block[0].length) { this.blocks.shift(); this.offset = 0; }',
    '    }',
    '    this.played += at;',
    '    if (++this.quanta % 4 === 0) this.port.postMessage(this.played);',
    '    return true;',
    '  }',
    '}',
    "registerProcessor('curbside-feed', CurbsideFeed);",
  ].join('\n');

  var real = Context.prototype.createScriptProcessor;
  Context.prototype.createScriptProcessor = function (size, inputs, channels) {
    var context = this;
    if (inputs) return real.apply(context, arguments);
    var stand = { onaudioprocess: null };
    var worklet = null;
    var sent = 0;
    var played = 0;
    var timer = 0;
    function block() {
      var data = [];
      for (var c = 0; c < channels; ++c) data.push(new Float32Array(size));
      return {
        numberOfChannels: channels,
        length: size,
        sampleRate: context.sampleRate,
        getChannelData: function (c) { return data[c]; },
        data: data,
      };
    }
    function pump() {
      if (!worklet || !stand.onaudioprocess || context.state !== 'running') return;
      while (sent - played < QUEUED_FRAMES) {
        var buffer = block();
        stand.onaudioprocess({ outputBuffer: buffer });
        worklet.port.postMessage(buffer.data, buffer.data.map(function (d) { return d.buffer; }));
        sent += size;
      }
    }
    stand.connect = function (destination) {
      var url = URL.createObjectURL(new Blob([PROCESSOR], { type: 'text/javascript' }));
      context.audioWorklet.addModule(url).then(function () {
        worklet = new AudioWorkletNode(context, 'curbside-feed', { numberOfInputs: 0, outputChannelCount: [channels] });
        worklet.port.onmessage = function (event) { played = event.data; };
        worklet.connect(destination);
        timer = setInterval(pump, PUMP_MS);
        pump();
        // For the page's tests: how many frames the worklet has played (still while silent).
        Module['curbsideSoundPlayed'] = function () { return played; };
      }, function (error) {
        // No worklet after all: SDL's own node plays instead.
        console.warn('curbside: sound through the main thread: ' + error);
        var node = real.call(context, size, 0, channels);
        node.onaudioprocess = stand.onaudioprocess;
        node.connect(destination);
        stand.disconnect = function () { node.disconnect(); };
      });
    };
    stand.disconnect = function () {
      clearInterval(timer);
      if (worklet) worklet.disconnect();
    };
    return stand;
  };
})();
