// Serves the browser build with the project's own server (scripts/web-serve) on a free loopback
// port, for the page's tests and measurements.
'use strict';

const childProcess = require('child_process');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');

// Starts the server on `webDir`; resolves {server, url, sent()}, sent() giving the body bytes the
// server has sent so far (it logs them a request).
function serve(webDir) {
  return new Promise((resolve, reject) => {
    const server = childProcess.spawn('python3', [path.join(root, 'scripts', 'web-serve'), '--dir', webDir,
      '--host', '127.0.0.1', '--port', '0'], { stdio: ['ignore', 'pipe', 'pipe'] });
    let bytes = 0;
    server.stderr.on('data', (chunk) => {
      for (const m of String(chunk).matchAll(/" \d{3} (\d+)/g)) bytes += Number(m[1]);
    });
    let said = '';
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const m = said.match(/(http:\/\/127\.0\.0\.1:\d+\/)/);
      if (m) resolve({ server, url: m[1], sent: () => bytes });
    });
    server.on('exit', (code) => reject(new Error(`web-serve stopped (exit ${code}) before serving`)));
  });
}

module.exports = { serve };
