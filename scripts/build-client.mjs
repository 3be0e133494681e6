// Builds the client's one served script, client/hardware-app.js, from the
// modules in client/src (esbuild, one file, no minifying), and writes the
// release's version and file list, kept once in package.json, into the
// places of client/ that carry them: the page's footer and script address,
// and the offline worker's cache name and file list.
//
// Usage: node scripts/build-client.mjs [--check]
//   --check  writes nothing; fails, naming each file, when a file of
//            client/ differs from what the build would make of its sources.
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const root = join(dirname(fileURLToPath(import.meta.url)), '..');
const client = join(root, 'client');
const { version, clientFiles, bodyLimit } = JSON.parse(readFileSync(join(root, 'package.json'), 'utf8'));
const check = process.argv.includes('--check');

const SCRIPT = 'hardware-app.js';
const BANNER = '// Vesko Hardware Shop: the client\'s one script, built from client/src by\n' +
  '// scripts/build-client.mjs. Do not edit: change the modules and build again.\n\'use strict\';';

async function bundle() {
  const result = await build({
    entryPoints: [join(client, 'src', 'main.js')],
    bundle: true,
    // The paths the bundle names its packages by are the checkout's own
    // (node_modules/...), even where node_modules is a link elsewhere, so
    // that every checkout builds the same bytes.
    absWorkingDir: root,
    preserveSymlinks: true,
    format: 'iife',
    write: false,
    charset: 'utf8',
    legalComments: 'none',
    banner: { js: BANNER },
    // The host is built with the same figure (host/CMakeLists.txt).
    define: { BODY_LIMIT_BYTES: String(bodyLimit) },
    logLevel: 'warning',
  });
  return result.outputFiles[0].text;
}

// Replaces exactly one match of `pattern` in `text`; a file whose shape has
// changed fails the build instead of going out unstamped.
function stamp(text, name, pattern, replacement) {
  const matches = text.match(new RegExp(pattern.source, 'g')) || [];
  if (matches.length !== 1) throw new Error(`${name}: expected one ${pattern} (found ${matches.length})`);
  return text.replace(pattern, replacement);
}

function page(text) {
  let out = stamp(text, 'app.html', /VERSION \d+\.\d+\.\d+</, `VERSION ${version}<`);
  out = stamp(out, 'app.html', /src="hardware-app\.js\?v=[^"]*"/, `src="${SCRIPT}?v=${version}"`);
  return out;
}

// The worker keeps one cache per release and every file but itself, the
// script with the page's own query.
function worker(text) {
  const assets = ['./', ...clientFiles.filter((name) => name !== 'sw.js')
    .map((name) => (name === SCRIPT ? `${SCRIPT}?v=${version}` : name))];
  let out = stamp(text, 'sw.js', /const CACHE = '[^']*';/, `const CACHE = 'vesko-hardware-v${version.replaceAll('.', '')}';`);
  out = stamp(out, 'sw.js', /const ASSETS = \[[^\]]*\];/, `const ASSETS = [${assets.map((a) => `'${a}'`).join(', ')}];`);
  return out;
}

const made = new Map([[SCRIPT, await bundle()]]);
for (const [name, make] of [['app.html', page], ['sw.js', worker]]) {
  made.set(name, make(readFileSync(join(client, name), 'utf8')));
}

let stale = [];
for (const [name, text] of made) {
  const path = join(client, name);
  let old = null;
  try {
    old = readFileSync(path, 'utf8');
  } catch {
    // not built yet
  }
  if (old === text) continue;
  if (check) stale.push(`client/${name}`);
  else writeFileSync(path, text);
}
if (stale.length) {
  console.error(`build-client: ${stale.join(', ')} differ from their sources; run: node scripts/build-client.mjs`);
  process.exit(1);
}
