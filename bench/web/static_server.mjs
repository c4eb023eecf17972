// A static server for the page's benchmarks and tests, on 127.0.0.1 only: the folder's files
// held in memory, served with their types, nothing else answered.
import { createServer } from 'node:http';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, extname } from 'node:path';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.svg': 'image/svg+xml', '.png': 'image/png',
};

function Files(root, prefix = '') {
  const files = new Map();
  for (const name of readdirSync(join(root, prefix))) {
    const path = join(prefix, name);
    if (statSync(join(root, path)).isDirectory()) {
      for (const [key, value] of Files(root, path)) files.set(key, value);
    } else {
      files.set(`/${path}`, readFileSync(join(root, path)));
    }
  }
  return files;
}

// Serves `folders` ({ '/site': dir, ... }) and resolves to { origin, requests, close }.
export function Serve(folders) {
  const files = new Map();
  for (const [mount, dir] of Object.entries(folders)) {
    for (const [path, bytes] of Files(dir)) files.set(`${mount}${path}`, bytes);
  }
  const requests = [];
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    requests.push(path);
    const bytes = files.get(path);
    if (!bytes) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': kTypes[extname(path)] || 'application/octet-stream',
                              'Content-Length': bytes.length, 'Cache-Control': 'no-store' });
    response.end(bytes);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ origin: `http://127.0.0.1:${server.address().port}`, requests,
                close: () => new Promise((done) => { server.closeAllConnections(); server.close(done); }) });
    });
  });
}
