// What the page costs, measured in one run, each figure printed with "met" or "missed" against
// its limit:
//  - sizes: the module at most 200 KB, the site (help pages aside) at most 400 KB;
//  - loading: the time until the crystal box takes typing (the page's markup parsed, its boxes in
//    it), at most 1.15 x a bare page with the same controls and no script, in headless Chromium,
//    the two loaded in turn;
//  - the solve cycle (the count's text handed over through the page's interface, U0BRG) in
//    WebAssembly under Node at most 2 x the same cycle natively, core_bench's BM_SolveCycle, the
//    two timed in turns.
//   node web_bench.mjs SITE CORE_BENCH [LOADS]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, statSync, writeFileSync, cpSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import vm from 'node:vm';

import { Launch } from '../../tests/web/browser.mjs';
import { Serve } from './static_server.mjs';

const [site, coreBench, loadsArg] = process.argv.slice(2);
const loads = Number(loadsArg || 41);
const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];

// Sizes.
const size = (name) => statSync(`${site}/${name}`).size;
const total = readdirSync(site).filter((name) => name !== 'help').reduce((sum, name) => sum + size(name), 0);
console.log(`module: ${size('tolmira.wasm')} bytes (goal 204800): ${size('tolmira.wasm') <= 204800 ? 'met' : 'missed'}`);
console.log(`site without help: ${total} bytes (goal 409600): ${total <= 409600 ? 'met' : 'missed'}`);

// The resource numbers, as the build wrote them for the page's scripts.
const numbers = vm.createContext({});
vm.runInContext(readFileSync(`${site}/resources.js`, 'utf8'), numbers);
const r = vm.runInContext('Tolmira.resources', numbers);

// Loading, against the same page with its scripts taken out.
const bare = mkdtempSync(`${tmpdir()}/tolmira-bare-`);
cpSync(site, bare, { recursive: true });
writeFileSync(`${bare}/index.html`, readFileSync(`${site}/index.html`, 'utf8').replace(/<script[^>]*><\/script>\n/g, ''));
const server = await Serve({ '/site': site, '/bare': bare });
const browser = await Launch();
async function FirstInput(path) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(`${server.origin}${path}`);
  await page.waitForSelector(`[data-id="${r.IDC_CRYSTAL}"]`);
  const time = await page.evaluate(() => performance.getEntriesByType('navigation')[0].domInteractive);
  await context.close();
  return time;
}
const ours = [];
const bareTimes = [];
for (let i = 0; i < loads; i++) {
  ours.push(await FirstInput('/site/index.html'));
  bareTimes.push(await FirstInput('/bare/index.html'));
}
await browser.close();
await server.close();
rmSync(bare, { recursive: true });
// Judged as the solve cycle below: the median of the turns' ratios, and its worse half too.
const PairedVerdict = (mine, theirs, goal) => {
  const ratios = mine.map((m, i) => m / theirs[i]);
  const halves = [ratios.filter((_, i) => i % 2 === 0), ratios.filter((_, i) => i % 2 === 1)].map(median);
  const worse = Math.max(...halves);
  const ratio = median(ratios);
  return `ratios ${Math.min(...ratios).toFixed(2)} to ${Math.max(...ratios).toFixed(2)}, worse half ${worse.toFixed(2)}): ` +
         `${ratio.toFixed(2)} x (goal ${goal} x): ${ratio <= goal && worse <= goal ? 'met' : 'missed'}`;
};
console.log(`first box accepting input: ${median(ours).toFixed(1)} ms against ${median(bareTimes).toFixed(1)} ms ` +
            `bare (${loads} turns, ${PairedVerdict(ours, bareTimes, 1.15)}`);

// The solve cycle. This process and core_bench both on one processor, the first this process may
// use: on a virtual machine one processor may run half again as fast as another, which a ratio
// of two runs on different ones would take for the code's.
const cpu = readFileSync('/proc/self/status', 'utf8').match(/^Cpus_allowed_list:\s*(\d+)/m)[1];
execFileSync('taskset', ['-a', '-p', '-c', cpu, String(process.pid)], { stdio: 'ignore' });
const context = vm.createContext({ TextDecoder, TextEncoder, WebAssembly, console, Uint8Array, Uint16Array });
for (const script of ['wasi.js', 'core.js']) vm.runInContext(readFileSync(`${site}/${script}`, 'utf8'), context);
const core = await vm.runInContext('Tolmira.CoreFromBytes', context)(readFileSync(`${site}/tolmira.wasm`));
core.Open();
const cycles = 50000;
// The steps of core_bench's cycle: the count's text handed in (it changes every cycle, as a
// user's would), then U0BRG; neither reads the texts back out.
const Cycle = () => {
  core.SetBox(r.IDC_BRG, '1');
  core.Command(r.IDC_SOLVE_BRG);
};
for (let i = 0; i < 20000; i++) Cycle();
// In turns, each a batch in WebAssembly then core_bench's own measurement beside it: this
// machine's speed drifts by half again within seconds, which a ratio of two separate runs would
// read as the code's.
const nativeOut = `${tmpdir()}/tolmira-core-bench-${process.pid}.json`;
const NativeCycle = () => {
  execFileSync('taskset', ['-c', cpu, coreBench, '--benchmark_filter=^BM_SolveCycle$', `--benchmark_out=${nativeOut}`,
                           '--benchmark_out_format=json', '--benchmark_min_time=0.2'], { stdio: 'ignore' });
  const native = JSON.parse(readFileSync(nativeOut, 'utf8'));
  return native.benchmarks.find((b) => b.run_type === 'iteration').real_time;
};
const turns = 21;
const wasmTimes = [];
const nativeTimes = [];
for (let t = 0; t < turns; t++) {
  const start = process.hrtime.bigint();
  for (let i = 0; i < cycles; i++) Cycle();
  wasmTimes.push(Number(process.hrtime.bigint() - start) / cycles);
  nativeTimes.push(NativeCycle());
}
rmSync(nativeOut);
console.log(`solve cycle: ${median(wasmTimes).toFixed(0)} ns in WebAssembly against ${median(nativeTimes).toFixed(0)} ns ` +
            `native (${turns} turns, ${PairedVerdict(wasmTimes, nativeTimes, 2)}`);
