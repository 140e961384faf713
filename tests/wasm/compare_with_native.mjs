// SPDX-FileCopyrightText: 2026 The ラダミオ developers
// SPDX-License-Identifier: MIT
// The core's unit tests give the same results as WebAssembly as natively: every test that passes
// in the native build passes in the WebAssembly one, unless it is listed below with the reason it
// cannot run there.
//   node compare_with_native.mjs NATIVE_CORE_TESTS WASM_REPORT.json
// NATIVE_CORE_TESTS is run here; WASM_REPORT.json is GoogleTest's JSON report of the WebAssembly
// run. The list below is kept honest too: an entry that passes as WebAssembly, or names no test of
// the native build, fails the comparison. Without the native build there is nothing to compare
// with: the comparison ends with status 77, which ctest reports as skipped.
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import process from 'node:process';

const kCannotRunAsWebAssembly = new Map([
  // A death test runs its statement in a child process, and WASI has no processes. The
  // checked_stops tests check the same stops as WebAssembly, one Node.js process a case.
  ['FieldValueDeathTest.FieldOutsideTheTextStops', 'death test: WASI has no child processes'],
  ['CheckedDeathTest.IndexOutsideTheBoundsStops', 'death test: WASI has no child processes'],
  ['CheckedDeathTest.SixteenBitOverflowStops', 'death test: WASI has no child processes'],
  ['LiftDeathTest.AnEmptyFrameStops', 'death test: WASI has no child processes'],
  // The test makes a German locale with localedef, and wasi-libc knows only the C locale. The
  // number tests of the C locale run as WebAssembly all the same.
  ['GermanNumbers.DecimalPointIgnoresTheLocale', 'wasi-libc has only the C locale'],
]);

// Every test of a GoogleTest JSON report, by full name, as 'passed', 'skipped' or 'failed'.
function outcomes(reportPath) {
  const report = JSON.parse(readFileSync(reportPath, 'utf8'));
  const result = new Map();
  for (const suite of report.testsuites) {
    for (const test of suite.testsuite) {
      let outcome = 'failed';
      if (test.failures === undefined && test.result === 'COMPLETED') outcome = 'passed';
      if (test.failures === undefined && test.result === 'SKIPPED') outcome = 'skipped';
      result.set(`${test.classname}.${test.name}`, outcome);
    }
  }
  return result;
}

const kSkipped = 77;

function nativeOutcomes(binary) {
  if (!existsSync(binary)) {
    process.stderr.write(`SKIP: no native core_tests at ${binary}: make build builds it\n`);
    process.exit(kSkipped);
  }
  const folder = mkdtempSync(join(tmpdir(), 'core_tests-'));
  try {
    const report = join(folder, 'native.json');
    const run = spawnSync(binary, [`--gtest_output=json:${report}`, '--gtest_brief=1'], {
      stdio: ['ignore', 'ignore', 'inherit'],
    });
    if (run.error) throw run.error;
    if (!existsSync(report)) throw new Error(`${binary} wrote no report (status ${run.status})`);
    return outcomes(report);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

function count(results, outcome) {
  return [...results.values()].filter((o) => o === outcome).length;
}

function summary(results) {
  return `${count(results, 'passed')} passed, ${count(results, 'skipped')} skipped, ` +
      `${count(results, 'failed')} failed of ${results.size}`;
}

function compare(native, wasm) {
  const faults = [];
  for (const [name, outcome] of native) {
    if (outcome === 'passed' && wasm.get(name) !== 'passed' && !kCannotRunAsWebAssembly.has(name)) {
      faults.push(`${name} passes natively but is ${wasm.get(name) ?? 'missing'} as WebAssembly`);
    }
  }
  for (const name of kCannotRunAsWebAssembly.keys()) {
    if (!native.has(name)) faults.push(`${name} is listed as unable to run but is no native test`);
    if (wasm.get(name) === 'passed') faults.push(`${name} is listed as unable to run but passes`);
  }
  return faults;
}

const [nativeBinary, wasmReport] = process.argv.slice(2);
if (!nativeBinary || !wasmReport) {
  process.stderr.write('usage: compare_with_native.mjs NATIVE_CORE_TESTS WASM_REPORT.json\n');
  process.exit(2);
}
const native = nativeOutcomes(nativeBinary);
const wasm = outcomes(wasmReport);
console.log(`native:      ${summary(native)}`);
console.log(`WebAssembly: ${summary(wasm)}`);
for (const [name, why] of kCannotRunAsWebAssembly) {
  console.log(`cannot run as WebAssembly: ${name} (${why}); natively ${native.get(name)}, ` +
      `as WebAssembly ${wasm.get(name) ?? 'not built'}`);
}
const faults = compare(native, wasm);
for (const fault of faults) console.log(`FAULT: ${fault}`);
process.exitCode = faults.length === 0 ? 0 : 1;
