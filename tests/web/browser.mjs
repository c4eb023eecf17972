// What the page's tests share: Debian's Chromium, headless, with every request outside the
// page's own files refused and recorded; the page opened from its folder or from a local
// server; and tolmira-cli, the reference for every text.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';
import vm from 'node:vm';
import { chromium } from 'playwright-core';

import { Serve } from '../../bench/web/static_server.mjs';

export const site = process.env.TOLMIRA_SITE;
export const cli = process.env.TOLMIRA_CLI;

function ChromiumPath() {
  if (process.env.TOLMIRA_CHROMIUM) return process.env.TOLMIRA_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    if (existsSync(`${dir}/chromium`)) return `${dir}/chromium`;
  }
  throw new Error('no chromium on PATH; set TOLMIRA_CHROMIUM');
}

// Chromium without its own connections (updates, sync and the rest) to a closed network.
export function Launch() {
  return chromium.launch({
    executablePath: ChromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic'],
  });
}

// A page of the site, from its folder ('file') or from a server on 127.0.0.1 ('server'), in a
// context of its own that lets nothing else through. `outside` collects what it refused. With
// `holdModule`, the core's module waits until `release()` is called, and the page is returned
// before it is ready.
export async function OpenSite(browser, how = 'file', { hash = '', viewport, scale, holdModule = false } = {}) {
  let server = null;
  let base;
  if (how === 'server') {
    server = await Serve({ '': site });
    base = `${server.origin}/`;
  } else {
    base = pathToFileURL(`${site}/`).href;
  }
  const context = await browser.newContext({ acceptDownloads: true, viewport, deviceScaleFactor: scale });
  const outside = [];
  const requested = [];
  let release = () => {};
  const held = holdModule ? new Promise((resolve) => { release = resolve; }) : Promise.resolve();
  await context.route('**/*', async (route) => {
    const url = route.request().url();
    if (url.startsWith(base) || url.startsWith('blob:') || url.startsWith('data:')) {
      requested.push(url);
      if (/tolmira(\.wasm|-module\.js)$/.test(url)) await held;
      return route.continue();
    }
    outside.push(url);
    return route.abort('blockedbyclient');
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(`${base}index.html${hash}`, { waitUntil: holdModule ? 'domcontentloaded' : 'load' });
  if (!holdModule) await page.waitForSelector('body[data-ready=true]', { timeout: 20000 });
  return {
    page, context, outside, requested, errors, base, release,
    close: async () => {
      await context.close();
      if (server) await server.close();
    },
  };
}

// tolmira-cli's output, or its error and status where it refused.
export function Cli(args, encoding = 'utf8') {
  try {
    return { status: 0, out: execFileSync(cli, args, { encoding, stdio: ['ignore', 'pipe', 'pipe'] }) };
  } catch (error) {
    return { status: error.status, out: error.stdout, err: String(error.stderr) };
  }
}

export const box = (id) => `[data-id="${id}"]`;
// The resource numbers as the build wrote them for the page's scripts.
function SiteScripts(names, globals = {}) {
  const context = vm.createContext({ TextDecoder, TextEncoder, WebAssembly, console, Uint8Array, Uint16Array, ...globals });
  for (const name of names) vm.runInContext(readFileSync(`${site}/${name}`, 'utf8'), context, { filename: name });
  return context;
}
// (Read only where a site is given: the page's benchmark borrows Launch without one.)
export const resources = site ? vm.runInContext('Tolmira.resources', SiteScripts(['resources.js'])) : {};
const r = resources;
export const ids = { crystal: r.IDC_CRYSTAL, baud: r.IDC_BAUD, solveBrg: r.IDC_SOLVE_BRG, brg: r.IDC_BRG,
                     divider: r.IDC_CLKDIV, solveBaud: r.IDC_SOLVE_BAUD, solveCrystal: r.IDC_SOLVE_CRYSTAL,
                     code: r.IDC_CODE, generate: r.IDC_GENERATE };

// The site's own module under Node, outside the page: the core's view, against which the page's
// drawing of it is held.
export async function ModuleCore() {
  const context = SiteScripts(['wasi.js', 'core.js']);
  return vm.runInContext('Tolmira.CoreFromBytes', context)(readFileSync(`${site}/tolmira.wasm`));
}
export const defaults = { [ids.crystal]: '20000000', [ids.divider]: '1', [ids.brg]: '1', [ids.baud]: '9600' };

export async function BoxTexts(page) {
  return page.evaluate((list) => Object.fromEntries(list.map((id) => [id, document.querySelector(`[data-id="${id}"]`).value])),
                       [ids.crystal, ids.divider, ids.brg, ids.baud]);
}

// The message showing, dismissed with 确定; null where none shows.
export async function TakeMessage(page) {
  const dialog = page.locator('#message');
  if (!(await dialog.evaluate((d) => d.open))) return null;
  const text = await dialog.locator('.text').textContent();
  await dialog.locator('button').click();
  return text;
}

// The focus once a dismissed message has handed it on: the dialog gives it back to the element
// that had it (the button pressed, or the box Enter was pressed in), and the page then moves it to
// the box and selects its text, one task later; so the wait is for both, within a bound.
export async function FocusAfterMessage(page, id) {
  await page.waitForFunction((box) => {
    const e = document.activeElement;
    return e?.dataset.id === String(box) && e.selectionStart === 0 && e.selectionEnd === e.value.length;
  }, id, { timeout: 5000 }).catch(() => {});
  return Focus(page);
}

// The element with the focus: its control id and whether its whole text is selected.
export function Focus(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    const whole = 'selectionStart' in e && e.selectionStart === 0 && e.selectionEnd === e.value.length;
    return { id: Number(e.dataset.id || 0), whole };
  });
}
