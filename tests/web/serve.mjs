// serve.mjs: a static file server for a folder, on a free port of 127.0.0.1, for the page's tests
// and measurements; it serves what is inside the folder alone.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.png': 'image/png', '.webmanifest': 'application/manifest+json',
};

// Serves `root`; answers { url, close, stop, sent } where `sent` counts the bytes sent, which are
// compressed with gzip when the browser asks for it, as a static server would, and `stop` ends the
// open connections too, as a network gone.
export async function serve(root) {
  const top = path.resolve(root);
  const counter = { bytes: 0 };
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    const file = path.resolve(top, '.' + (name.endsWith('/') ? name + 'index.html' : name));
    if (file !== top && !file.startsWith(top + path.sep)) {
      response.writeHead(404).end();
      return;
    }
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      const headers = { 'Content-Type': TYPES[path.extname(file)] || 'text/plain; charset=utf-8' };
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        data = zlib.gzipSync(data, { level: 9 });
        headers['Content-Encoding'] = 'gzip';
      }
      counter.bytes += data.length;
      response.writeHead(200, headers).end(data);
    });
  });
  await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}`,
    close: () => server.close(),
    stop: () => { server.close(); server.closeAllConnections(); },
    sent: () => counter.bytes,
  };
}
