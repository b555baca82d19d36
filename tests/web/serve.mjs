// A static file server for the browser game's site on 127.0.0.1: `node serve.mjs SITE [PORT]`
// prints the address and serves until stopped; the smoke test imports `serve` instead.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {pathToFileURL} from 'node:url';

export const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream',
};

// The precompressed copy a client takes, best first: its suffix and Content-Encoding.
const encodings = [['br', 'br'], ['gz', 'gzip']];

function accepts(request, encoding) {
  return (request.headers['accept-encoding'] || '').split(',').some((part) => {
    const [name, ...params] = part.trim().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    return name.trim() === encoding && !(q && Number(q.slice(2)) === 0);
  });
}

async function isFile(path) {
  try {
    return (await stat(path)).isFile();
  } catch {
    return false;
  }
}

export function serve(site, port = 0) {
  const root = resolve(site);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      if (!(await stat(file)).isFile()) throw new Error('not a file');
      const headers = {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        // The service worker decides what is fresh; the browser's own cache must not.
        'Cache-Control': 'no-cache',
        'Vary': 'Accept-Encoding',
      };
      let body = null;
      for (const [suffix, encoding] of encodings) {
        if (accepts(request, encoding) && (await isFile(`${file}.${suffix}`))) {
          body = await readFile(`${file}.${suffix}`);
          headers['Content-Encoding'] = encoding;
          break;
        }
      }
      body ??= await readFile(file);
      headers['Content-Length'] = body.length;
      response.writeHead(200, headers);
      response.end(body);
    } catch {
      response.writeHead(404, {'Content-Type': 'text/plain'}).end('not found');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, port = '8080'] = process.argv.slice(2);
  if (!site) {
    console.error('usage: node serve.mjs SITE [PORT]');
    process.exit(2);
  }
  const number = Number(port);
  if (!Number.isInteger(number) || number < 0 || number > 65535) {
    console.error('serve: a port is 0 to 65535, not ' + port);
    process.exit(2);
  }
  serve(site, number).then((server) => {
    console.log(`Sawdust & Sparks: http://127.0.0.1:${server.address().port}/`);
  }, (error) => {
    console.error('serve: ' + error.message);
    process.exit(1);
  });
}
