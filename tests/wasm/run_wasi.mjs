// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// Runs a WebAssembly module built for WASI as a command under Node.js, as it would run natively:
//   node run_wasi.mjs [--dir=FOLDER]... MODULE.wasm [ARGUMENT]...
// Each folder is opened to the module under its own absolute path, so paths compiled into it
// work unchanged. The module sees its arguments and this process's environment; its exit status
// becomes ours. A trap (an abort, an access out of bounds, unreachable code) ends the run with
// the status of a native abort, 134. Written for Node 18 (Debian 12's) and later: Node 18 has no
// getImportObject() and returns from proc_exit only when asked to.
import { readFile } from 'node:fs/promises';
import { resolve } from 'node:path';
import process from 'node:process';
import { WASI } from 'node:wasi';

const kTrapStatus = 134;

function parse(argv) {
  const preopens = {};
  let at = 0;
  for (; at < argv.length && argv[at].startsWith('--dir='); ++at) {
    const folder = resolve(argv[at].slice('--dir='.length));
    preopens[folder] = folder;
  }
  if (at === argv.length) {
    process.stderr.write('usage: run_wasi.mjs [--dir=FOLDER]... MODULE.wasm [ARGUMENT]...\n');
    process.exit(2);
  }
  return { preopens, args: argv.slice(at) };
}

const { preopens, args } = parse(process.argv.slice(2));
const wasi = new WASI({ version: 'preview1', args, env: process.env, preopens, returnOnExit: true });
const module = await WebAssembly.compile(await readFile(args[0]));
const instance = await WebAssembly.instantiate(module, { wasi_snapshot_preview1: wasi.wasiImport });
try {
  process.exitCode = wasi.start(instance);
} catch (error) {
  if (!(error instanceof WebAssembly.RuntimeError)) throw error;
  process.stderr.write(`${args[0]}: trap: ${error.stack}\n`);
  process.exitCode = kTrapStatus;
}
