// Tilt steering's side of the page, linked in front of the game's glue (--pre-js): the device's
// orientation as gravity's pull across the screen in g (positive with the right edge down), kept
// in Module.curbsideTiltX for BrowserTiltSensor.cpp. iOS asks the player first, and only from a
// tap, so there the permission is requested on the first one; a refusal leaves the buttons.
(function () {
  if (typeof window === 'undefined' || typeof DeviceOrientationEvent === 'undefined') return;

  // The screen's rotation from the device's natural (portrait) upright, in radians.
  function screenAngle() {
    var angle = screen.orientation ? screen.orientation.angle : window.orientation || 0;
    return angle * Math.PI / 180;
  }

  // Gravity in the device's frame from the Z-X'-Y'' angles is (cos b sin g, -sin b, -cos b cos g);
  // the screen's right edge points along (cos a, -sin a) in the device's x-y plane.
  function tiltAcrossScreen(beta, gamma) {
    var b = beta * Math.PI / 180, g = gamma * Math.PI / 180, a = screenAngle();
    return Math.cos(a) * Math.cos(b) * Math.sin(g) + Math.sin(a) * Math.sin(b);
  }

  function listen() {
    window.addEventListener('deviceorientation', function (event) {
      // Desktops may send one event with no angles: that is no sensor.
      if (event.beta === null || event.gamma === null) return;
      Module['curbsideTiltX'] = tiltAcrossScreen(event.beta, event.gamma);
    });
  }

  if (typeof DeviceOrientationEvent.requestPermission !== 'function') {
    listen();
    return;
  }
  var gestures = ['touchend', 'click'];
  function ask() {
    gestures.forEach(function (name) { document.removeEventListener(name, ask, true); });
    DeviceOrientationEvent.requestPermission().then(function (state) {
      if (state === 'granted') listen();
      else console.warn('curbside: tilt steering was not allowed; the buttons steer');
    }, function (error) {
      console.warn('curbside: tilt steering could not be asked for: ' + error);
    });
  }
  gestures.forEach(function (name) { document.addEventListener(name, ask, true); });
})();
