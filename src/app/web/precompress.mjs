// node precompress.mjs SITE: writes NAME.br and NAME.gz beside every file of the site that
// compresses, at the strongest settings, so the server sends them without compressing per request.
import {readFileSync, readdirSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';
import {brotliCompressSync, constants, gzipSync} from 'node:zlib';

const site = process.argv[2];
if (!site) {
  console.error('usage: node precompress.mjs SITE');
  process.exit(2);
}
// Pictures are compressed already; a copy that saves nothing is not worth a file.
const kept = (name) => !/\.(br|gz|png)$/.test(name);
for (const name of readdirSync(site)) {
  const path = join(site, name);
  if (!kept(name) || !statSync(path).isFile()) continue;
  const bytes = readFileSync(path);
  const packed = {
    br: brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11,
                                            [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length}}),
    gz: gzipSync(bytes, {level: 9}),
  };
  for (const [suffix, body] of Object.entries(packed)) {
    if (body.length < bytes.length) {
      writeFileSync(`${path}.${suffix}`, body);
    } else {
      rmSync(`${path}.${suffix}`, {force: true});
    }
  }
}
